#pragma once

namespace kelvora {

// The look every window shares: the Fusion style, the program's icon and the CJK stand-ins
// for 黑体 and 宋体. Called once, after the QApplication exists.
void setUpApplication();

}  // namespace kelvora
