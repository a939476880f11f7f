#include "app/OptionsMenu.h"

#include <memory>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>

#include "app/DataLocationSetup.h"
#include "app/TApplicationWindows.h"
#include "app/TfHaigouInkanSetForm.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "core/TdekiDm.h"
#include "core/windows/TfSetEnvironment.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/FolderEntries.h"
#include "platform/RegularFile.h"
#include "platform/XmlDocument.h"
#include "record/TPrintHaigoritu.h"
#include "registers/TKongoukikaku.h"
#include "registers/TPlant.h"
#include "registers/TRyudokikaku.h"
#include "registers/windows/DropDownComboBox.h"
#include "settings/CompanyFile.h"
#include "settings/TPrintHaigorituXML.h"
#include "settings/TfEditKaisya.h"
#include "settings/TfHaigoBackUpForm.h"
#include "settings/TfKankyousettei.h"
#include "settings/TfProbar2.h"
#include "settings/TfXMLConvert.h"
#include "settings/TfverForm.h"

using platform::Dialogs;

namespace OptionsMenu {

namespace {

const QString kPlantKankyouBetsu = QStringLiteral("PlantKankyouBetsu");

// The chosen data folder of the plant-wise option: both data locations, then its missing database files.
void switchDataFolder(TSettingsCommandHost &window, const QString &folder)
{
    const TdekiDm::MakingMissingFiles making; // the folder just chosen; each making announced
    WriteSettingString(QStringLiteral("qx09passdata"), folder);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    // A folder without a mix-design database gets the built-in 規格, also when the database came with
    // the quality-control database just below.
    const bool newHaigou = !platform::existsAt(GetFileDBNameHaigou());
    if (!platform::existsAt(GetFileDBName())) {
        Dialogs::information(QStringLiteral("データベースのファイルがありません。作成します。"));
        CreateDatabasesAndTables();
    }
    if (!platform::existsAt(GetFileDBNameHaigou())) {
        Dialogs::information(QStringLiteral("配合設計のデータベースのファイルを作成します。"));
        window.CheckFileDBHaigou();
        TdekiDm &dm = dekiDm();
        dm.GetTableListHaigou();
        dm.CheckTableAndMakeHaigou();
        dm.CheckFieldAndMakeHaigou();
    }
    if (newHaigou) {
        HaigoRyudoKikaku().CheckDataFile();
        Kongoukikaku().CheckDataFile();
    }

    // The standard plant of the new folder becomes the plant of the open mix design.
    TIPData &d = PrintHaigoritu().PData;
    const TIPlant standard = Plant().GetDefaultPlantData2();
    if (standard.PlantName.isEmpty()) {
        // A folder without plants: said once, and no plant of the folder left before stays in the record.
        Dialogs::information(QStringLiteral("プラントデータを登録してください。"));
        Plant().Clear();
        d.Plant = Plant().PlantData;
        window.setPlantBoxText(QString());
        window.SetCaption();
        return;
    }
    Plant().GetDataMain(standard.PlantName);
    d.Plant = Plant().PlantData;
    window.setPlantBoxText(d.Plant.PlantName);
    Plant().GetDataMain(window.plantBoxText());
    d.Plant = Plant().PlantData;
    window.SetCaption();
}

} // namespace

void ShowPlantFolderTick(QAction &N13)
{
    N13.setChecked(ReadSettingString(kPlantKankyouBetsu) == QLatin1String("True"));
}

void StorePlantFolderTick(const QAction &N13)
{
    WriteSettingString(kPlantKankyouBetsu, N13.isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

void RunSettings(TSettingsCommandHost &window, bool plantFolders)
{
    if (!plantFolders) {
        if (TfKankyousettei *settings = appWindows().fKankyousettei())
            settings->showModal();
        platform::makeWorkingFolder(GetMixDataFolder());
        TfKankyousettei::DataCheck();
        window.MakeXMLKonGoubutsuKikaku();
        return;
    }
    TfSetEnvironment *choose = appWindows().fSetEnvironment();
    if (!choose)
        return;
    // The window restores and shows the folder in use; on OK its Label2 holds the plant folder it has just stored.
    if (choose->showModal() != platform::mrOk)
        return;
    const QString folder = choose->Label2->text();
    if (folder.isEmpty())
        return;
    try {
        switchDataFolder(window, folder);
    } catch (const platform::DatabaseError &e) {
        Dialogs::error(e.message());
        return;
    }
    window.MakeXMLKonGoubutsuKikaku();
}

void ShowCompanyWindow()
{
    if (TfEditKaisya *company = appWindows().fEditKaisya())
        company->showModal();
}

void ShowSealWindow()
{
    if (TfHaigouInkanSetForm *seals = appWindows().fHaigouInkanSetForm())
        seals->showModal();
}

void ShowVersionWindow(QWidget *owner)
{
    const std::unique_ptr<TfverForm> version = std::make_unique<TfverForm>(owner);
    version->showModal();
}

void ShowBackupWindow(QWidget *owner)
{
    const std::unique_ptr<TfHaigoBackUpForm> backup = std::make_unique<TfHaigoBackUpForm>(owner);
    backup->showModal();
}

void RunXmlConversion(QWidget *owner)
{
    QStringList names;
    auto *convert = new TfXMLConvert(owner);
    auto *progress = new TfProbar2(owner);
    const auto release = qScopeGuard([convert, progress] {
        delete convert;
        progress->close();
        progress->deleteLater();
    });
    progress->setWindowTitle(QStringLiteral("生成中"));
    progress->ProgressBar1->setValue(0);
    progress->show();
    progress->raise();
    try {
        TPrintHaigorituXML &converter = PrintHaigorituXML();
        converter.MakeZList(names);
        convert->setNames(names);
        progress->ProgressBar1->setMaximum(std::max<int>(0, int(names.size()) - 1));
        if (names.isEmpty() || convert->showModal() != platform::mrOk)
            return;
        for (const QString &name : convert->checkedNames()) {
            QCoreApplication::processEvents();
            progress->StepIt();
            // A data folder that cannot take the mix file ends the run, said for the file asked for.
            if (const QString problem = converter.SaveProblem(name); !problem.isEmpty()) {
                Dialogs::error(problem);
                return;
            }
            converter.DataClear();
            // A row deleted since the list was made is said, not written as an empty mix design.
            if (!converter.GetData(name)) {
                Dialogs::warning(QStringLiteral("「%1」のデータが見つかりません。変換しませんでした。").arg(name));
                continue;
            }
            if (converter.MixFileExists(name) &&
                !Dialogs::yesNo(QStringLiteral("「%1」の合材ファイルは既にあります。上書きしますか？").arg(name)))
                continue;
            converter.PutDataXML(name);
        }
    } catch (const platform::DatabaseError &e) {
        Dialogs::error(e.message());
    } catch (const platform::XmlError &e) {
        Dialogs::error(e.message());
    }
}

void CheckKaisyaHyoHou()
{
    QString error;
    if (!CompanyFile::CheckKaisyaHyoHou(error))
        Dialogs::error(error);
}

void kaisyaJyoHoPut()
{
    QString error;
    if (!CompanyFile::kaisyaJyoHoPut(error))
        Dialogs::error(error);
}

} // namespace OptionsMenu
