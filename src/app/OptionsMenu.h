#pragma once

class QAction;
class QWidget;
class TfrmEditTallomere;

// The commands of the main window's options and version menus.
namespace OptionsMenu {

// The plant-wise folder option: ticked exactly when PlantKankyouBetsu is "True".
void ShowPlantFolderTick(QAction &N13);
// Stores the tick of the option: PlantKankyouBetsu "True" or "False".
void StorePlantFolderTick(const QAction &N13);

// The settings command. Without plant-wise folders: the settings window, the mix data folder as the current
// folder, the defaults of the settings window, the 混合物規格 files. With them: the data-folder window;
// on OK the chosen folder becomes both data locations, a missing database file there is created with its tables
// (the mix-design database with the built-in 規格), and the folder's standard plant is loaded.
void RunSettings(TfrmEditTallomere &window, bool plantFolders);

// The company window, the seal window: shown modally.
void ShowCompanyWindow();
void ShowSealWindow();
// The version window, made for one modal showing.
void ShowVersionWindow(QWidget *owner);

// The conversion of old mix records into mix files: the names of HAIGOUDATA in the check list; on "変換" each
// ticked name is converted, with a progress window. A database or file error ends the run with its message.
void RunXmlConversion(QWidget *owner);

// The company file of the mix data folder, written from the settings when missing; a failure is shown as an error.
void CheckKaisyaHyoHou();
void kaisyaJyoHoPut();

} // namespace OptionsMenu
