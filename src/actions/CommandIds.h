#pragma once
// Command numbers of the ribbon, the quick-access toolbar, the menus and the accelerators.
// The numbers are those of the program's resources; the canvas uses the same values.

namespace cmd {
// Files and printing
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileClose = 57602;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int FilePrintSetup = 57606;
inline constexpr int FilePrint = 57607;
inline constexpr int FilePrintDirect = 57608;  // Quick Print
inline constexpr int FilePrintPreview = 57609;
// The designs opened most recently, as the File menu lists them.
inline constexpr int FileMruFirst = 57616;
inline constexpr int FileMruLast = 57623;
// Templates and the station's own details.
inline constexpr int FileNewFromTemplate = 32860;
inline constexpr int FileSaveAsTemplate = 32861;
inline constexpr int AppMyStation = 32862;
// The recovery copies of unsaved designs and how often they are written.
inline constexpr int FileRecoveryCopies = 32863;
// A new design of a label's face, and the face of the open design.
inline constexpr int FileNewLabel = 32864;
inline constexpr int FormatCardSize = 32865;

// The card's sides: which one the canvas shows, the back side, and each side's guide picture.
inline constexpr int ShowFront = 32870;
inline constexpr int ShowBack = 32871;
inline constexpr int AddBackSide = 32872;
inline constexpr int RemoveBackSide = 32873;
inline constexpr int GuidePicture = 32874;
inline constexpr int RemoveGuidePicture = 32875;

// Clipboard and editing
inline constexpr int EditCopy = 57634;
inline constexpr int EditCut = 57635;
inline constexpr int EditPaste = 57637;
inline constexpr int EditSelectAll = 57642;
inline constexpr int EditDuplicate = 32814;
inline constexpr int EditUndo = 57643;
inline constexpr int EditRedo = 57644;
inline constexpr int NextPane = 57680;
inline constexpr int PrevPane = 57681;

// The language of the next start: the system's, English, then each translation.
inline constexpr int LanguageFirst = 32900;
inline constexpr int LanguageLast = 32908;

// Application
inline constexpr int AppAbout = 57664;
inline constexpr int AppExit = 57665;
inline constexpr int HelpFinder = 32828;

// Canvas tools and element commands
inline constexpr int InsertPicture = 32771;
inline constexpr int InsertTextBox = 32772;
inline constexpr int InsertLine = 32773;
inline constexpr int InsertRect = 32774;
inline constexpr int InsertDate = 32775;
inline constexpr int InsertQsoField = 32776;
inline constexpr int AlignLeft = 32777;
inline constexpr int AlignTop = 32779;
inline constexpr int AlignBottom = 32780;
inline constexpr int AlignRight = 32781;
inline constexpr int BringToFront = 32782;
inline constexpr int SendToBack = 32783;
inline constexpr int SameHeight = 32784;
inline constexpr int SameWidth = 32785;
inline constexpr int SameBoth = 32786;
inline constexpr int SpaceAcross = 32787;
inline constexpr int SpaceDown = 32788;
inline constexpr int CenterHorizontal = 32789;
inline constexpr int CenterVertical = 32790;
inline constexpr int Delete = 32795;
inline constexpr int Select = 32796;
inline constexpr int ZoomIn = 32797;
inline constexpr int ZoomOut = 32798;
inline constexpr int ZoomToFit = 32866;
inline constexpr int Properties = 32799;
inline constexpr int InsertTextArt = 32800;
inline constexpr int InsertQsoGrid = 32801;
inline constexpr int QsoFieldCall = 32802;
inline constexpr int QsoFieldDate = 32803;
inline constexpr int QsoFieldGmt = 32804;
inline constexpr int QsoFieldFrequency = 32805;
inline constexpr int QsoFieldRst = 32806;
inline constexpr int QsoFieldQslRcvd = 32808;
inline constexpr int QsoFieldMode = 32809;
// Log fields: a field of the loaded log by its ADIF name.
inline constexpr int LogFieldBand = 32830;
inline constexpr int LogFieldName = 32831;
inline constexpr int LogFieldQth = 32832;
inline constexpr int LogFieldGrid = 32833;
inline constexpr int LogFieldQslVia = 32834;
inline constexpr int LogFieldOther = 32835;
inline constexpr int LoadQsosAdif = 32811;
inline constexpr int PrintQsos = 32812;
inline constexpr int ClearQsos = 32813;
// The log loaded last, offered again at the next start.
inline constexpr int LoadLastLog = 32815;
// Drawing the card with a loaded contact instead of the placeholders.
inline constexpr int PreviewPrevious = 32840;
inline constexpr int PreviewContact = 32841;
inline constexpr int PreviewNext = 32842;
inline constexpr int PreviewDesign = 32843;

// Support commands of the frame
inline constexpr int WebLocation = 32820;
inline constexpr int ReportBug = 32821;
inline constexpr int TechnicalSupport = 32822;

// Looks: 210 .. 220
inline constexpr int LookFirst = 210;
inline constexpr int LookWindows2000 = 210;
inline constexpr int LookOfficeXP = 211;
inline constexpr int LookWindowsXP = 212;
inline constexpr int LookOffice2003 = 213;
inline constexpr int LookVS2005 = 214;
inline constexpr int LookOffice2007Blue = 215;
inline constexpr int LookOffice2007Black = 216;
inline constexpr int LookOffice2007Silver = 217;
inline constexpr int LookOffice2007Aqua = 218;
inline constexpr int LookWindows7 = 219;
inline constexpr int LookWindows10 = 220;
inline constexpr int LookLast = 220;

// Status bar pane
inline constexpr int StatusPaneProduct = 120;
}  // namespace cmd
