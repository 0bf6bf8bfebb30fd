<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
        <source>分度表的起点 {start} 高于终点 {end}：表中没有任何行</source>
        <translation>the table&apos;s start {start} lies above its end {end}: it would have no rows</translation>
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
        <translation>Export graduation table</translation>
    </message>
    <message>
        <source>设置错误</source>
        <translation>Invalid settings</translation>
    </message>
    <message>
        <source>参数不能为空</source>
        <translation>The start, the end and the step cannot be empty</translation>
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
        <translation>The graduation table is written!</translation>
    </message>
    <message>
        <source>恭喜</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>导出已取消，{outcome}
{path}</source>
        <translation>Export cancelled; {outcome}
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
({outcome})</translation>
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
        <translation>There is nowhere to write the graduation table: the program&apos;s folder cannot be written, and the Documents folder&apos;s name cannot be used:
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
</context>
<context>
    <name>thermocouple</name>
    <message>
        <source>{type}型分度</source>
        <translation>Type {type} graduation</translation>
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
        <translation>Formerly LB-3</translation>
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
        <translation>Formerly LL-2</translation>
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
        <translation>Formerly EU-2</translation>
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
        <translation>Formerly CK</translation>
    </message>
</context>
</TS>
