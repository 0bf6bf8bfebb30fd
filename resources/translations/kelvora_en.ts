<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <source>软件完善靠大家，“热工资料”中对“挑刺者”表示感谢！</source>
        <translation>Thanks to the fault-finders in “Reference notes”!</translation>
    </message>
    <message>
        <source>帮助：见主页上的用户手册</source>
        <translation>Help: user manual</translation>
    </message>
    <message>
        <source>Kelvora 开发组</source>
        <translation>Kelvora team</translation>
    </message>
    <message>
        <source>关于%1%2</source>
        <translation>About %1%2</translation>
    </message>
    <message>
        <source>主页%1</source>
        <translation>Home: %1</translation>
    </message>
    <message>
        <source>备用主页%1</source>
        <translation>Backup home page: %1</translation>
    </message>
</context>
<context>
    <name>DiagnosisTab</name>
    <message>
        <source>读数</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>端子温度</source>
        <translation>Terminals</translation>
    </message>
    <message>
        <source>接线盒温度</source>
        <translation>Head</translation>
    </message>
    <message>
        <source>每根导线电阻</source>
        <translation>Resistance per lead</translation>
    </message>
    <message>
        <source>工艺温度</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>工艺温度下限</source>
        <translation>Process temperature, low</translation>
    </message>
    <message>
        <source>工艺温度上限</source>
        <translation>Process temperature, high</translation>
    </message>
    <message>
        <source>落在其中的解释标为可能</source>
        <translation>Meanings within this range are marked plausible</translation>
    </message>
    <message>
        <source>接线诊断</source>
        <translation>Wiring diagnosis</translation>
    </message>
    <message>
        <source>～</source>
        <translation>to</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>E(t)分度表</source>
        <translation>E(t) table</translation>
    </message>
    <message>
        <source>t(E)分度表</source>
        <translation>t(E) table</translation>
    </message>
    <message>
        <source>起点</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>终点</source>
        <translation>End</translation>
    </message>
    <message>
        <source>步进</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>热电偶 起点</source>
        <translation>Thermocouple start</translation>
    </message>
    <message>
        <source>热电偶 终点</source>
        <translation>Thermocouple end</translation>
    </message>
    <message>
        <source>热电偶 步进</source>
        <translation>Thermocouple step</translation>
    </message>
    <message>
        <source>R(t)分度表</source>
        <translation>R(t) table</translation>
    </message>
    <message>
        <source>t(R)分度表</source>
        <translation>t(R) table</translation>
    </message>
    <message>
        <source>热电阻 起点</source>
        <translation>Resistance thermometer start</translation>
    </message>
    <message>
        <source>热电阻 终点</source>
        <translation>Resistance thermometer end</translation>
    </message>
    <message>
        <source>热电阻 步进</source>
        <translation>Resistance thermometer step</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>FloatingWindow</name>
    <message>
        <source>热电偶 温度</source>
        <translation>Thermocouple temperature</translation>
    </message>
    <message>
        <source>热电偶 电势</source>
        <translation>Thermocouple EMF</translation>
    </message>
    <message>
        <source>热电阻 温度</source>
        <translation>Resistance thermometer temperature</translation>
    </message>
    <message>
        <source>热电阻 阻值</source>
        <translation>Resistance thermometer resistance</translation>
    </message>
    <message>
        <source>分度表-[Orvik]</source>
        <translation>Graduation tables - [Orvik]</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>工程计算...</source>
        <translation>Engineering calculations...</translation>
    </message>
    <message>
        <source>显示热电阻分度</source>
        <translation>Show the resistance thermometer panel</translation>
    </message>
    <message>
        <source>隐藏热电阻分度</source>
        <translation>Hide the resistance thermometer panel</translation>
    </message>
    <message>
        <source>工程计算</source>
        <translation>Engineering calculations</translation>
    </message>
    <message>
        <source>热电偶分度</source>
        <translation>Thermocouple</translation>
    </message>
    <message>
        <source>热电偶分度号</source>
        <translation>Thermocouple type</translation>
    </message>
    <message>
        <source>热电阻分度</source>
        <translation>Resistance thermometer</translation>
    </message>
    <message>
        <source>热电偶 温度</source>
        <translation>Thermocouple temperature</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>热电偶 电势</source>
        <translation>Thermocouple EMF</translation>
    </message>
    <message>
        <source>电势</source>
        <translation>EMF</translation>
    </message>
    <message>
        <source>热电阻 温度</source>
        <translation>Resistance thermometer temperature</translation>
    </message>
    <message>
        <source>热电阻 阻值</source>
        <translation>Resistance thermometer resistance</translation>
    </message>
    <message>
        <source>阻值</source>
        <translation>Resist.</translation>
    </message>
    <message>
        <source>热工资料...</source>
        <translation>Reference notes...</translation>
    </message>
    <message>
        <source>导出分度表...</source>
        <translation>Export a graduation table...</translation>
    </message>
    <message>
        <source>精彩推荐...</source>
        <translation>Recommended...</translation>
    </message>
    <message>
        <source>关于...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>悬浮窗模式...</source>
        <translation>Floating window...</translation>
    </message>
</context>
<context>
    <name>NotesWindow</name>
    <message>
        <source>热工资料</source>
        <translation>Reference notes</translation>
    </message>
    <message>
        <source>更多问题要探讨...</source>
        <translation>More questions to discuss...</translation>
    </message>
</context>
<context>
    <name>RecommendationsWindow</name>
    <message>
        <source>常用热工软件推荐</source>
        <translation>Recommended software</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>第 {line} 行：</source>
        <translation>line {line}: </translation>
    </message>
    <message>
        <source>警告：{text}</source>
        <translation>warning: {text}</translation>
    </message>
    <message>
        <source>值“{value}”被读作 {number}</source>
        <translation>the value &apos;{value}&apos; is read as {number}</translation>
    </message>
    <message>
        <source>窗口把值“{value}”读作 {number}：不是数，未换算</source>
        <translation>the value &apos;{value}&apos; is read as {number} by the window: not a number, not converted</translation>
    </message>
    <message>
        <source>窗口对 {value} 什么也不显示</source>
        <translation>the window shows nothing for {value}</translation>
    </message>
    <message>
        <source>窗口对 {value} 显示 {text}，不是换算结果</source>
        <translation>the window shows {text} for {value}, not a conversion</translation>
    </message>
    <message>
        <source>标准输入的第 {line} 行超过 1 MiB：未换算</source>
        <translation>line {line} of standard input is longer than 1 MiB: not converted</translation>
    </message>
    <message>
        <source>第 {line} 行未换算：{reason}</source>
        <translation>line {line} not converted: {reason}</translation>
    </message>
    <message>
        <source>该行超过 1 MiB</source>
        <translation>it is longer than 1 MiB</translation>
    </message>
    <message>
        <source>该行没有第 {column} 列</source>
        <translation>it has no column {column}</translation>
    </message>
    <message>
        <source>{value} 不是数</source>
        <translation>{value} is not a number</translation>
    </message>
    <message>
        <source>其参考端温度 {value} 不是数</source>
        <translation>its reference junction {value} is not a number</translation>
    </message>
    <message>
        <source>起点</source>
        <translation>start</translation>
    </message>
    <message>
        <source>终点</source>
        <translation>end</translation>
    </message>
    <message>
        <source>步进</source>
        <translation>step</translation>
    </message>
    <message>
        <source>{bound}“{value}”被读作 {number}</source>
        <translation>the {bound} &apos;{value}&apos; is read as {number}</translation>
    </message>
    <message>
        <source>另有 {count} 行以同样的原因被拒绝，其结果为空</source>
        <translation>{count} more rows were refused the same way; their results are empty</translation>
    </message>
    <message>
        <source>标准输入</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>标准输出</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>无法导出到 {path}：{reason}（未写入任何内容）</source>
        <translation>cannot export to {path}: {reason} (nothing written)</translation>
    </message>
    <message>
        <source>无法写入 {path}：{reason}（原有的分度表未改动）</source>
        <translation>cannot write {path}: {reason} (the earlier table is left as it was)</translation>
    </message>
    <message>
        <source>无法写入 {path}：{reason}（没有写入分度表）</source>
        <translation>cannot write {path}: {reason} (no table written)</translation>
    </message>
    <message>
        <source>无法写入 {path}：{reason}</source>
        <translation>cannot write {path}: {reason}</translation>
    </message>
    <message>
        <source>无法写入输出：{reason}</source>
        <translation>cannot write the output: {reason}</translation>
    </message>
    <message>
        <source>写入失败</source>
        <translation>the write failed</translation>
    </message>
    <message>
        <source>无法读取 {what}：{reason}</source>
        <translation>cannot read {what}: {reason}</translation>
    </message>
</context>
<context>
    <name>diagnosis</name>
    <message>
        <source>标称电阻是 25 ℃ 时的，不是 0 ℃ 时的</source>
        <translation>Nominal resistance stated at 25 ℃, not at 0 ℃</translation>
    </message>
    <message>
        <source>按认定的传感器换算</source>
        <translation>As the sensor believed</translation>
    </message>
    <message>
        <source>实为 K 型热电偶</source>
        <translation>Actually a type K thermocouple</translation>
    </message>
    <message>
        <source>实为 J 型热电偶</source>
        <translation>Actually a type J thermocouple</translation>
    </message>
    <message>
        <source>实为 E 型热电偶</source>
        <translation>Actually a type E thermocouple</translation>
    </message>
    <message>
        <source>实为 T 型热电偶</source>
        <translation>Actually a type T thermocouple</translation>
    </message>
    <message>
        <source>实为 N 型热电偶</source>
        <translation>Actually a type N thermocouple</translation>
    </message>
    <message>
        <source>实为 R 型热电偶</source>
        <translation>Actually a type R thermocouple</translation>
    </message>
    <message>
        <source>实为 S 型热电偶</source>
        <translation>Actually a type S thermocouple</translation>
    </message>
    <message>
        <source>实为 B 型热电偶</source>
        <translation>Actually a type B thermocouple</translation>
    </message>
    <message>
        <source>正负极接反</source>
        <translation>Polarity reversed</translation>
    </message>
    <message>
        <source>冷端实为 0 ℃，不应再作端子温度补偿</source>
        <translation>Reference junction actually at 0 ℃: no terminal compensation should be applied</translation>
    </message>
    <message>
        <source>冷端在冰点，仪表又按端子温度补偿了一次</source>
        <translation>Reference junction in an ice point, yet the instrument also compensated for its terminals</translation>
    </message>
    <message>
        <source>J 型输入接了 K 型补偿导线</source>
        <translation>Type K extension wire on a type J input</translation>
    </message>
    <message>
        <source>K 型输入接了 J 型补偿导线</source>
        <translation>Type J extension wire on a type K input</translation>
    </message>
    <message>
        <source>K 型输入接了 N 型补偿导线</source>
        <translation>Type N extension wire on a type K input</translation>
    </message>
    <message>
        <source>N 型输入接了 K 型补偿导线</source>
        <translation>Type K extension wire on a type N input</translation>
    </message>
    <message>
        <source>补偿导线用了普通铜线，冷端移到接线盒</source>
        <translation>Plain copper wire instead of extension wire: the reference junction is at the head</translation>
    </message>
    <message>
        <source>实为 Pt1000：R0 错了一个数量级</source>
        <translation>Actually Pt1000: R0 a decade out</translation>
    </message>
    <message>
        <source>实为 Pt100：R0 错了一个数量级</source>
        <translation>Actually Pt100: R0 a decade out</translation>
    </message>
    <message>
        <source>实为 Pt10：R0 错了一个数量级</source>
        <translation>Actually Pt10: R0 a decade out</translation>
    </message>
    <message>
        <source>实为 Pt1000：Pt500 与 Pt1000 混用</source>
        <translation>Actually Pt1000: Pt500 and Pt1000 mixed up</translation>
    </message>
    <message>
        <source>实为 Pt500：Pt500 与 Pt1000 混用</source>
        <translation>Actually Pt500: Pt500 and Pt1000 mixed up</translation>
    </message>
    <message>
        <source>实为 BA2：α 0.00391 的铂电阻</source>
        <translation>Actually BA2: platinum with α 0.00391</translation>
    </message>
    <message>
        <source>实为 Pt100：α 0.00385 的铂电阻</source>
        <translation>Actually Pt100: platinum with α 0.00385</translation>
    </message>
    <message>
        <source>实为 BA2：R0 为 100 Ω，不是 46 Ω</source>
        <translation>Actually BA2: R0 is 100 Ω, not 46 Ω</translation>
    </message>
    <message>
        <source>实为 BA1：R0 为 46 Ω，不是 100 Ω</source>
        <translation>Actually BA1: R0 is 46 Ω, not 100 Ω</translation>
    </message>
    <message>
        <source>实为 Cu100：R0 错了一个数量级</source>
        <translation>Actually Cu100: R0 a decade out</translation>
    </message>
    <message>
        <source>实为 Cu10：R0 错了一个数量级</source>
        <translation>Actually Cu10: R0 a decade out</translation>
    </message>
    <message>
        <source>实为 G53：R0 为 53 Ω，不是 50 Ω</source>
        <translation>Actually G53: R0 is 53 Ω, not 50 Ω</translation>
    </message>
    <message>
        <source>实为 Cu50：R0 为 50 Ω，不是 53 Ω</source>
        <translation>Actually Cu50: R0 is 50 Ω, not 53 Ω</translation>
    </message>
    <message>
        <source>两线制接法：两根导线的电阻未扣除</source>
        <translation>2-wire connection: the resistance of both leads not taken off</translation>
    </message>
    <message>
        <source>实为 Pt100-3926：α 0.003926 的铂电阻</source>
        <translation>Actually Pt100-3926: platinum with α 0.003926</translation>
    </message>
    <message>
        <source>实为 Pt100-3911：α 0.003911 的铂电阻</source>
        <translation>Actually Pt100-3911: platinum with α 0.003911</translation>
    </message>
    <message>
        <source>实为 Pt1000-3926：α 0.003926 的铂电阻</source>
        <translation>Actually Pt1000-3926: platinum with α 0.003926</translation>
    </message>
    <message>
        <source>实为 Pt1000-3911：α 0.003911 的铂电阻</source>
        <translation>Actually Pt1000-3911: platinum with α 0.003911</translation>
    </message>
    <message>
        <source>实为 Pt1000：α 0.00385 的铂电阻</source>
        <translation>Actually Pt1000: platinum with α 0.00385</translation>
    </message>
    <message>
        <source>实为镍电阻 Ni100-6180</source>
        <translation>Actually nickel, Ni100-6180</translation>
    </message>
    <message>
        <source>实为铂电阻 Pt100</source>
        <translation>Actually platinum, Pt100</translation>
    </message>
    <message>
        <source>实为镍电阻 Ni1000-6180</source>
        <translation>Actually nickel, Ni1000-6180</translation>
    </message>
    <message>
        <source>实为铂电阻 Pt1000</source>
        <translation>Actually platinum, Pt1000</translation>
    </message>
</context>
<context>
    <name>diagnosis-tab</name>
    <message>
        <source>可能的错误</source>
        <translation>Possible mistake</translation>
    </message>
    <message>
        <source>按此换算</source>
        <translation>Read as</translation>
    </message>
    <message>
        <source>补偿导线</source>
        <translation>Extension wire</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>可能</source>
        <translation>Plausible</translation>
    </message>
    <message>
        <source>✓</source>
        <translation>✓</translation>
    </message>
    <message>
        <source>超出范围</source>
        <translation>Out of range</translation>
    </message>
    <message>
        <source>读数</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>端子温度</source>
        <translation>Terminal temperature</translation>
    </message>
    <message>
        <source>接线盒温度</source>
        <translation>Head temperature</translation>
    </message>
    <message>
        <source>每根导线电阻</source>
        <translation>Resistance per lead</translation>
    </message>
    <message>
        <source>工艺温度下限</source>
        <translation>Process temperature, low</translation>
    </message>
    <message>
        <source>工艺温度上限</source>
        <translation>Process temperature, high</translation>
    </message>
    <message>
        <source>工艺温度应给出上下两端</source>
        <translation>Give both ends of the process temperature</translation>
    </message>
    <message>
        <source>工艺温度下限不应高于上限</source>
        <translation>The process temperature&apos;s low end must not be above its high end</translation>
    </message>
    <message>
        <source>导线电阻不应小于 0 Ω</source>
        <translation>The lead resistance must not be below 0 Ω</translation>
    </message>
</context>
<context>
    <name>engineer</name>
    <message>
        <source>分度与单位</source>
        <translation>Type and unit</translation>
    </message>
    <message>
        <source>参考端</source>
        <translation>Reference junction</translation>
    </message>
    <message>
        <source>校准系数</source>
        <translation>Calibration coefficients</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>灵敏度与允差</source>
        <translation>Sensitivity and tolerance</translation>
    </message>
    <message>
        <source>工程计算</source>
        <translation>Engineering calculations</translation>
    </message>
    <message>
        <source>无法打开工程计算窗口：{reason}</source>
        <translation>Cannot open the engineering calculations window: {reason}</translation>
    </message>
    <message>
        <source>分度号</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>精确反算</source>
        <translation>Exact inverse</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>电势</source>
        <translation>EMF</translation>
    </message>
    <message>
        <source>阻值</source>
        <translation>Resistance</translation>
    </message>
    <message>
        <source>参考端温度</source>
        <translation>Junction</translation>
    </message>
    <message>
        <source>恢复标准值</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>灵敏度</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>允差等级</source>
        <translation>Tolerance class</translation>
    </message>
    <message>
        <source>{class}级</source>
        <translation>Class {class}</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>界面语言在程序下次启动时生效</source>
        <translation>The language applies from the program&apos;s next start</translation>
    </message>
    <message>
        <source>允差</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>设置文件不是普通文件，设置未保存</source>
        <translation>The settings file is not a regular file: the settings are not saved</translation>
    </message>
    <message>
        <source>温度（{unit}）</source>
        <translation>Temperature ({unit})</translation>
    </message>
    <message>
        <source>{name}（{unit}）</source>
        <translation>{name} ({unit})</translation>
    </message>
    <message>
        <source>{t} {unit}，{signal} {signalUnit}</source>
        <translation>{t} {unit}, {signal} {signalUnit}</translation>
    </message>
    <message>
        <source>±{degrees} {unit}（±{signal} {signalUnit}）</source>
        <translation>±{degrees} {unit} (±{signal} {signalUnit})</translation>
    </message>
    <message>
        <source>{type} 没有允差等级</source>
        <translation>{type} has no tolerance class</translation>
    </message>
    <message>
        <source>{t} {unit} 不在{class}的适用范围（{range} {unit}）内</source>
        <translation>{t} {unit} is outside the range of {class} ({range} {unit})</translation>
    </message>
    <message>
        <source>{low}～{high}</source>
        <translation>{low} to {high}</translation>
    </message>
    <message>
        <source>{what}“{text}”不是数字</source>
        <translation>{what} “{text}” is not a number</translation>
    </message>
    <message>
        <source>{what}“{text}”还不是完整的数</source>
        <translation>{what} “{text}” is not a whole number yet</translation>
    </message>
    <message>
        <source>{what}为空</source>
        <translation>{what} is empty</translation>
    </message>
    <message>
        <source>校准系数 {name}</source>
        <translation>Calibration coefficient {name}</translation>
    </message>
    <message>
        <source>{what} {value} {unit} 超出 {type} 的范围（{range} {unit}）</source>
        <translation>{what} {value} {unit} is outside the range of {type} ({range} {unit})</translation>
    </message>
    <message>
        <source>{what} {value} {unit} 超出 {type} 在参考端 {junction} {temperatureUnit} 时的范围（{range} {unit}）</source>
        <translation>{what} {value} {unit} is outside the range of {type} with the reference junction at {junction} {temperatureUnit} ({range} {unit})</translation>
    </message>
    <message>
        <source>α, δ, β 应为以逗号分开的三个数</source>
        <translation>α, δ, β must be three numbers separated by commas</translation>
    </message>
    <message>
        <source>校准系数 {coefficient} 不是有限的数，未使用</source>
        <translation>Calibration coefficient {coefficient} is not a finite number: not used</translation>
    </message>
    <message>
        <source>校准系数 R0 = {value} Ω 应大于 0 Ω，未使用</source>
        <translation>Calibration coefficient R0 = {value} Ω must be above 0 Ω: not used</translation>
    </message>
    <message>
        <source>校准系数 R0 = {value} Ω 超出热电阻的 {range} Ω，未使用</source>
        <translation>Calibration coefficient R0 = {value} Ω is outside the resistance thermometers&apos; {range} Ω: not used</translation>
    </message>
    <message>
        <source>下降</source>
        <translation>fall</translation>
    </message>
    <message>
        <source>不大于 0 Ω</source>
        <translation>not above 0 Ω</translation>
    </message>
    <message>
        <source>溢出</source>
        <translation>overflow</translation>
    </message>
    <message>
        <source>校准系数 {coefficient} = {value} 使 R(t) 在 {range} {unit} 内几乎不变，未使用：R(t) 应随温度上升</source>
        <translation>Calibration coefficient {coefficient} = {value} makes R(t) almost constant within {range} {unit}: not used. R(t) must rise with the temperature</translation>
    </message>
    <message>
        <source>～</source>
        <translation>to</translation>
    </message>
    <message>
        <source>换算</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>回路校验</source>
        <translation>Loop check</translation>
    </message>
    <message>
        <source>批量转换</source>
        <translation>Batch conversion</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>保存 CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>已保存到 {file}</source>
        <translation>Saved to {file}</translation>
    </message>
    <message>
        <source>未能保存 {file}：{reason}</source>
        <translation>Could not save {file}: {reason}</translation>
    </message>
    <message>
        <source>已复制 {rows} 行</source>
        <translation>Rows copied: {rows}</translation>
    </message>
    <message>
        <source>量程下限</source>
        <translation>Range low</translation>
    </message>
    <message>
        <source>量程上限</source>
        <translation>Range high</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>输出下限</source>
        <translation>Output low</translation>
    </message>
    <message>
        <source>输出上限</source>
        <translation>Output high</translation>
    </message>
    <message>
        <source>输出单位</source>
        <translation>Output unit</translation>
    </message>
    <message>
        <source>校验点</source>
        <translation>Test points</translation>
    </message>
    <message>
        <source>端子温度</source>
        <translation>Terminals</translation>
    </message>
    <message>
        <source>{value} {unit}（参考端温度）</source>
        <translation>{value} {unit} (junction)</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>保存 PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>回路校验-{type}</source>
        <translation>loop-check-{type}</translation>
    </message>
    <message>
        <source>未能打印到 {printer}</source>
        <translation>Could not print to {printer}</translation>
    </message>
    <message>
        <source>已发送到打印机 {printer}</source>
        <translation>Sent to the printer {printer}</translation>
    </message>
    <message>
        <source>参考端 0 ℃</source>
        <translation>reference junction 0 ℃</translation>
    </message>
    <message>
        <source>应输入</source>
        <translation>To source</translation>
    </message>
    <message>
        <source>应有输出</source>
        <translation>Expected output</translation>
    </message>
    <message>
        <source>实测</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>误差</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>回路校验单</source>
        <translation>Loop check sheet</translation>
    </message>
    <message>
        <source>{name}：{value}</source>
        <translation>{name}: {value}</translation>
    </message>
    <message>
        <source>{low}～{high} {unit}</source>
        <translation>{low} to {high} {unit}</translation>
    </message>
    <message>
        <source>R0 = {R0} Ω，A = {A}，B = {B}，C = {C}</source>
        <translation>R0 = {R0} Ω, A = {A}, B = {B}, C = {C}</translation>
    </message>
    <message>
        <source>制表日期</source>
        <translation>Sheet made on</translation>
    </message>
    <message>
        <source>{name}：</source>
        <translation>{name}:</translation>
    </message>
    <message>
        <source>位号</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>校验人</source>
        <translation>Checked by</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>量程</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>量程下限 {low} {unit} 应低于量程上限 {high} {unit}</source>
        <translation>The range&apos;s low end {low} {unit} must be below its high end {high} {unit}</translation>
    </message>
    <message>
        <source>输出 {low}～{high} {unit} 的两端应为两个不同的数</source>
        <translation>The output&apos;s ends, {low} and {high} {unit}, must be two different numbers</translation>
    </message>
    <message>
        <source>校验点 {point} % 不在 0～100 % 内</source>
        <translation>Test point {point} % is not within 0 to 100 %</translation>
    </message>
    <message>
        <source>校验点中有空项：两个逗号之间应有一个百分数</source>
        <translation>A test point is empty: a percentage belongs between two commas</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>温度→信号</source>
        <translation>t → signal</translation>
    </message>
    <message>
        <source>信号→温度</source>
        <translation>signal → t</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>批量转换-{type}</source>
        <translation>batch-conversion-{type}</translation>
    </message>
    <message>
        <source>行号</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>未转换的原因</source>
        <translation>Why not converted</translation>
    </message>
    <message>
        <source>一行最多两个值：读数和参考端温度</source>
        <translation>At most two values a line: the reading and the reference junction temperature</translation>
    </message>
    <message>
        <source>热电阻的一行只能有一个值，“{text}”多余</source>
        <translation>A resistance thermometer&apos;s line holds one value only: “{text}” is one too many</translation>
    </message>
    <message>
        <source>剪贴板中没有文本</source>
        <translation>The clipboard holds no text</translation>
    </message>
    <message>
        <source>粘贴的文本超过 4 GB，未转换</source>
        <translation>The pasted text is over 4 GB: not converted</translation>
    </message>
    <message>
        <source>粘贴的文本中没有要转换的行</source>
        <translation>The pasted text has no lines to convert</translation>
    </message>
    <message>
        <source>正在转换 {total} 行…</source>
        <translation>Converting {total} lines…</translation>
    </message>
    <message>
        <source>已转换 {converted} 行</source>
        <translation>Lines converted: {converted}</translation>
    </message>
    <message>
        <source>已转换 {converted} 行；{failed} 行未能转换：第 {lines} 行</source>
        <translation>Lines converted: {converted}; not converted: {failed}, line {lines}</translation>
    </message>
    <message>
        <source>已转换 {converted} 行；{failed} 行未能转换：第 {lines} 等行</source>
        <translation>Lines converted: {converted}; not converted: {failed}, lines {lines} and more</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>已取消：{total} 行中已读 {done} 行。{result}</source>
        <translation>Cancelled: {done} of {total} lines read. {result}</translation>
    </message>
    <message>
        <source>导线</source>
        <translation>Leads</translation>
    </message>
    <message>
        <source>接线</source>
        <translation>Wiring</translation>
    </message>
    <message>
        <source>二线制</source>
        <translation>2-wire</translation>
    </message>
    <message>
        <source>三线制</source>
        <translation>3-wire</translation>
    </message>
    <message>
        <source>四线制</source>
        <translation>4-wire</translation>
    </message>
    <message>
        <source>导线电阻</source>
        <translation>Resistance</translation>
    </message>
    <message>
        <source>Ω/根</source>
        <translation>Ω/lead</translation>
    </message>
    <message>
        <source>导线电阻差</source>
        <translation>Lead mismatch</translation>
    </message>
    <message>
        <source>导线误差</source>
        <translation>Lead error</translation>
    </message>
    <message>
        <source>未修正误差 {error} {unit}</source>
        <translation>Lead error {error} {unit}</translation>
    </message>
    <message>
        <source>{what} {value} Ω 应不小于 0 Ω</source>
        <translation>{what} {value} Ω must not be below 0 Ω</translation>
    </message>
    <message>
        <source>元件</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>线绕</source>
        <translation>Wire-wound</translation>
    </message>
    <message>
        <source>薄膜</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>接线诊断</source>
        <translation>Wiring diagnosis</translation>
    </message>
    <message>
        <source>校准系数 {coefficient} = {value} 使 R(t) 在 {t} {unit} 处{reason}，未使用：R(t) 在 {range} {unit} 内应{must}</source>
        <translation>Calibration coefficient {coefficient} = {value} makes R(t) {reason} at {t} {unit}: not used. Within {range} {unit}, R(t) must {must}</translation>
    </message>
    <message>
        <source>上升且大于 0 Ω</source>
        <translation>rise and stay above 0 Ω</translation>
    </message>
    <message>
        <source>上升</source>
        <translation>rise</translation>
    </message>
    <message>
        <source>校准系数 {coefficient} = {value} ℃ 不能作范围的一端，未使用：两端应高于 −273.15 ℃，且下端低于上端</source>
        <translation>Calibration coefficient {coefficient} = {value} ℃ cannot end the range: not used. Both ends must be above −273.15 ℃, the low end below the high one</translation>
    </message>
    <message>
        <source>校准系数 {coefficient} = {value} Ω 超出可用的范围，未使用</source>
        <translation>Calibration coefficient {coefficient} = {value} Ω is outside the usable range: not used</translation>
    </message>
    <message>
        <source>热电偶</source>
        <translation>Thermocouples</translation>
    </message>
    <message>
        <source>热电阻</source>
        <translation>Resistance thermometers</translation>
    </message>
    <message>
        <source>铂电阻（其他曲线与 R0）</source>
        <translation>Platinum (other curves and R0)</translation>
    </message>
    <message>
        <source>镍电阻</source>
        <translation>Nickel</translation>
    </message>
    <message>
        <source>NTC 热敏电阻</source>
        <translation>NTC thermistors</translation>
    </message>
    <message>
        <source>分度表…</source>
        <translation>Table…</translation>
    </message>
    <message>
        <source>分度表</source>
        <translation>Graduation table</translation>
    </message>
    <message>
        <source>起点</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>终点</source>
        <translation>End</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>GBK 文本（.txt）</source>
        <translation>GBK text (.txt)</translation>
    </message>
    <message>
        <source>CSV（.csv）</source>
        <translation>CSV (.csv)</translation>
    </message>
    <message>
        <source>写入…</source>
        <translation>Write…</translation>
    </message>
    <message>
        <source>GBK 文本 (*.txt)</source>
        <translation>GBK text (*.txt)</translation>
    </message>
    <message>
        <source>分度表的端点</source>
        <translation>The table&apos;s end</translation>
    </message>
    <message>
        <source>分度表已写入 {path}（{rows} 行）</source>
        <translation>Table written to {path} ({rows} rows)</translation>
    </message>
    <message>
        <source>无法写入分度表 {path}：{reason}</source>
        <translation>Cannot write the table {path}: {reason}</translation>
    </message>
    <message>
        <source>分度表 {path} 写入失败：{reason}；原有的分度表保持不变</source>
        <translation>Writing the table {path} failed: {reason}; the earlier table is as it was</translation>
    </message>
    <message>
        <source>分度表 {path} 写入失败：{reason}；未写入任何分度表</source>
        <translation>Writing the table {path} failed: {reason}; no table was written</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>分度表 {path} 已取消：原有的分度表保持不变</source>
        <translation>The table {path} was cancelled: the earlier table is as it was</translation>
    </message>
    <message>
        <source>分度表 {path} 已取消：未写入任何分度表</source>
        <translation>The table {path} was cancelled: no table was written</translation>
    </message>
    <message>
        <source>设置尚未填完：无法写入分度表</source>
        <translation>A setting is not filled in yet: no table can be written</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>kelvora-cli 命令行工具说明</source>
        <translation>kelvora-cli, the command-line tool</translation>
    </message>
    <message>
        <source>NIST ITS-90 热电偶数据库</source>
        <translation>NIST ITS-90 thermocouple database</translation>
    </message>
    <message>
        <source>ITS-90 国际温标的通过（BIPM）</source>
        <translation>The adoption of the ITS-90 (BIPM)</translation>
    </message>
</context>
<context>
    <name>rtd</name>
    <message>
        <source>超出范围</source>
        <translation>Out of range</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Please note</translation>
    </message>
    <message>
        <source>请检查您是否输入了不切实际的温度值!</source>
        <translation>Please check that the temperature you entered is a realistic one!</translation>
    </message>
    <message>
        <source>请检查您是否输入了不切实际的阻值!</source>
        <translation>Please check that the resistance you entered is a realistic one!</translation>
    </message>
    <message>
        <source>阻值不可能为0或负值！</source>
        <translation>A resistance cannot be 0 or negative!</translation>
    </message>
    <message>
        <source>超出{type}&#x3000;{range}&#x3000;的范围！</source>
        <translation>Outside the range of {type}, {range}!</translation>
    </message>
</context>
<context>
    <name>table</name>
    <message>
        <source>它是一个符号链接，分度表不写到链接指向的文件</source>
        <translation>it is a symbolic link: a graduation table is not written to the file a link points to</translation>
    </message>
    <message>
        <source>它不是普通文件</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>另一个导出正在写这个文件</source>
        <translation>another export is writing this file</translation>
    </message>
    <message>
        <source>磁盘空间不足：分度表约需 {needed}，可用 {free}</source>
        <translation>not enough disk space: the graduation table needs about {needed}, {free} is free</translation>
    </message>
    <message>
        <source>临时文件在导出过程中被删除</source>
        <translation>the temporary file was removed during the export</translation>
    </message>
    <message>
        <source>临时文件在导出过程中被其他程序改动</source>
        <translation>the temporary file was changed by another program during the export</translation>
    </message>
    <message>
        <source>有文字无法以 GBK 编码写入</source>
        <translation>some text cannot be written in the GBK encoding</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>权限不足</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>找不到文件或目录</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>文件系统只读</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>文件超出允许的大小</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>是一个目录</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>路径中有一项不是目录</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>文件正被执行</source>
        <translation>Text file busy</translation>
    </message>
    <message>
        <source>没有这个设备或地址</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>路径中的符号链接太多或形成循环</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>输入/输出错误</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>导出分度表</source>
        <translation>Export a graduation table</translation>
    </message>
    <message>
        <source>设置错误</source>
        <translation>Invalid setting</translation>
    </message>
    <message>
        <source>参数不能为空</source>
        <translation>No value may be empty</translation>
    </message>
    <message>
        <source>步进只能为正数</source>
        <translation>The step must be a positive number</translation>
    </message>
    <message>
        <source>起点值应小于终点值</source>
        <translation>The start must be below the end</translation>
    </message>
    <message>
        <source>超出{type}{range}的范围</source>
        <translation>Outside the range of {type}, {range}</translation>
    </message>
    <message>
        <source>起点值或终点值超出{type}的范围！</source>
        <translation>The start or the end is outside the range of {type}!</translation>
    </message>
    <message>
        <source>导出完毕！</source>
        <translation>The table is exported!</translation>
    </message>
    <message>
        <source>恭喜</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>导出已取消，{outcome}
{path}</source>
        <translation>Export cancelled, {outcome}:
{path}</translation>
    </message>
    <message>
        <source>无法导出到文件：
{path}
{reason}</source>
        <translation>Cannot export to the file:
{path}
{reason}</translation>
    </message>
    <message>
        <source>无法写入文件：
{path}
{reason}
{outcome}</source>
        <translation>Cannot write the file:
{path}
{reason}
{outcome}</translation>
    </message>
    <message>
        <source>原有的分度表未改动</source>
        <translation>the earlier table is left as it was</translation>
    </message>
    <message>
        <source>没有写入分度表</source>
        <translation>no table written</translation>
    </message>
    <message>
        <source>分度表无处可写：程序目录不可写，文档目录的名称无法使用：
{path}</source>
        <translation>There is nowhere to write the table: the program&apos;s folder cannot be written and the documents folder&apos;s name cannot be used:
{path}</translation>
    </message>
    <message>
        <source>正在导出分度表：已写入 {rows} 行，共约 {expected} 行</source>
        <translation>Exporting the graduation table: {rows} of about {expected} rows written</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>分度表的起点 {start} 高于终点 {end}：表中没有任何行</source>
        <translation>the table&apos;s start {start} lies above its end {end}: it would have no rows</translation>
    </message>
    <message>
        <source>分度表的步长 {step} 加到 {value} 上不改变其值：表无法逐行前进</source>
        <translation>the table&apos;s step {step} added to {value} leaves it as it is: the rows would not move on</translation>
    </message>
</context>
<context>
    <name>thermocouple</name>
    <message>
        <source>{type}型分度</source>
        <translation>Type {type}</translation>
    </message>
    <message>
        <source>超出规定使用范围！</source>
        <translation>Outside the range of use the standard gives!</translation>
    </message>
    <message>
        <source>你够狠：)</source>
        <translation>Way out of range :)</translation>
    </message>
    <message>
        <source>铂铑10-铂</source>
        <translation>PtRh10-Pt</translation>
    </message>
    <message>
        <source>旧称：LB-3</source>
        <translation>Old LB-3</translation>
    </message>
    <message>
        <source>铂铑13-铂</source>
        <translation>PtRh13-Pt</translation>
    </message>
    <message>
        <source>铂铑30-铂铑6</source>
        <translation>PtRh30-PtRh6</translation>
    </message>
    <message>
        <source>旧称：LL-2</source>
        <translation>Old LL-2</translation>
    </message>
    <message>
        <source>B型逆向最低-250℃)</source>
        <translation>Type B inverse: lowest -250℃)</translation>
    </message>
    <message>
        <source>镍铬-镍硅</source>
        <translation>NiCr-NiSi</translation>
    </message>
    <message>
        <source>旧称：EU-2</source>
        <translation>Old EU-2</translation>
    </message>
    <message>
        <source>镍铬硅-镍硅</source>
        <translation>NiCrSi-NiSi</translation>
    </message>
    <message>
        <source>镍铬-铜镍</source>
        <translation>NiCr-CuNi</translation>
    </message>
    <message>
        <source>E型逆向最低-200℃</source>
        <translation>Type E inverse: lowest -200℃</translation>
    </message>
    <message>
        <source>铁-铜镍</source>
        <translation>Fe-CuNi</translation>
    </message>
    <message>
        <source>铜-铜镍</source>
        <translation>Cu-CuNi</translation>
    </message>
    <message>
        <source>旧称：CK</source>
        <translation>Old CK</translation>
    </message>
</context>
</TS>
