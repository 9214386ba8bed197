#pragma once
// The program's names and version, as its version block and string table give them.

#include <QString>

namespace AppInfo {
inline constexpr const char* kCompany = "MevSoft";
// Application title: the settings key and the window title.
inline constexpr const char* kAppName = "MevQSLPrint";
inline constexpr const char* kProductName = "Mev QSL Print";
// The build gives the version (the project's) and the desktop id: the reverse-DNS name of the
// installed desktop entry, icon and metainfo, which the desktop matches our windows against.
inline constexpr const char* kVersion = MEV_VERSION;
inline constexpr const char* kDesktopId = MEV_DESKTOP_ID;
inline constexpr const char* kDescription = "QSL Printing using ADIF QSO files";
// The sub-folder of the user's Documents folder that holds designs, logs and the help page.
inline constexpr const char* kDocumentsSubFolder = "MevQslPrint";
inline constexpr const char* kHelpPagePath = "Help/MevQslPrint.htm";
}  // namespace AppInfo
