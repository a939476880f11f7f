#pragma once

#include <QString>

class QAction;
class QWidget;

// What the settings command needs of the main window.
class TSettingsCommandHost {
public:
    virtual ~TSettingsCommandHost() = default;
    // Creates the mix-design database file when it is missing.
    virtual void CheckFileDBHaigou() = 0;
    // Writes the ".K02" file of every 混合物規格 of the database that has none.
    virtual void MakeXMLKonGoubutsuKikaku() = 0;
    // The text of the plant box; setting it chooses nothing.
    virtual QString plantBoxText() const = 0;
    virtual void setPlantBoxText(const QString &name) = 0;
    // The caption "総括表：" + plant + ":" + mix name + ".Goz".
    virtual void SetCaption(const QString &colon = QStringLiteral("：")) = 0;
};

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
void RunSettings(TSettingsCommandHost &window, bool plantFolders);

// The company window, the seal window: shown modally.
void ShowCompanyWindow();
void ShowSealWindow();
// The version window, the backup window: each made for one modal showing.
void ShowVersionWindow(QWidget *owner);
void ShowBackupWindow(QWidget *owner);

// The conversion of old mix records into mix files: the names of HAIGOUDATA in the check list; on "変換" each
// ticked name is converted, with a progress window. A name whose row has gone is said and skipped; an existing mix
// file of the name is replaced only when the user agrees. A database or file error ends the run with its message.
void RunXmlConversion(QWidget *owner);

// The company file of the mix data folder, written from the settings when missing; a failure is shown as an error.
void CheckKaisyaHyoHou();
void kaisyaJyoHoPut();

} // namespace OptionsMenu
