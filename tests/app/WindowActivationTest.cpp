// What the program's windows do when the window system activates them (the main window's empty 粒度規格 and plant
// boxes given their defaults, the product window's plant read again, the settings window's options shown afresh)
// waits while another command's long piece of work or a file or database call's wait box lets window events in: a
// window activated inside keeps what it shows, and the activation after the work does it.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>

#include "RegisteredStart.h"
#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/Tfkankyouset.h"
#include "platform/DialogBoxes.h"
#include "platform/Dialogs.h"
#include "platform/LongWork.h"
#include "registers/windows/TfEditGozaiDef.h"

namespace {

// The wait box as it stands on the screen: it runs the program's events until the call ends.
struct WaitBoxes : platform::DialogPresenter {
    std::function<void()> meanwhile;
    int showBox(const platform::Shown &) override { return platform::mrOk; }
    bool inputQuery(const QString &, const QString &, QString &) override { return false; }
    QString displayName() override { return {}; }
    void beep() override {}
    int showWaitBox(const platform::Shown &, const std::function<bool()> &, bool) override
    {
        meanwhile();
        return platform::mrNone;
    }
};

struct ActivatedWindow {
    const char *what;
    std::function<QWidget *()> window;       // one of the program's windows, made at the start
    std::function<void(QWidget *)> alter;    // what its activation puts right, put wrong (as another window might)
    std::function<bool(QWidget *)> putRight; // whether it stands as its activation leaves it
};

const ActivatedWindow kWindows[] = {
    {"the main window", [] { return static_cast<QWidget *>(appWindows().frmEditTallomere()); },
     [](QWidget *w) {
         static_cast<TfrmEditTallomere *>(w)->ComboBox3->setEditText(QString());
         static_cast<TfrmEditTallomere *>(w)->ComboBox2->setEditText(QString());
     },
     [](QWidget *w) {
         return static_cast<TfrmEditTallomere *>(w)->ComboBox3->currentText() == QStringLiteral("[0]標準") &&
                static_cast<TfrmEditTallomere *>(w)->ComboBox2->currentText() == registeredstart::kPlant;
     }},
    {"the product window", [] { return static_cast<QWidget *>(appWindows().fEditGozaiDef()); },
     [](QWidget *w) { static_cast<TfEditGozaiDef *>(w)->Label8->setText(QStringLiteral("書換")); },
     [](QWidget *w) {
         return static_cast<TfEditGozaiDef *>(w)->Label8->text() ==
                QStringLiteral("現在の標準プラントは 「%1」").arg(registeredstart::kPlant);
     }},
    {"the settings window", [] { return static_cast<QWidget *>(appWindows().fkankyouset()); },
     [](QWidget *) {
         // Another window changed the option meanwhile.
         const bool on = ReadSettingString(QStringLiteral("UnUseInkan")) == QStringLiteral("True");
         WriteSettingString(QStringLiteral("UnUseInkan"), on ? QStringLiteral("False") : QStringLiteral("True"));
     },
     [](QWidget *w) {
         return static_cast<Tfkankyouset *>(w)->CheckBox2->isChecked() ==
                (ReadSettingString(QStringLiteral("UnUseInkan")) == QStringLiteral("True"));
     }},
};

bool activate(QWidget &window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window) && QApplication::activeWindow() == &window;
}

} // namespace

TEST(WindowActivation, InsideALongWorkOrAWaitBoxAWindowStaysAsItStandsUntilTheWorkEnds)
{
    const struct {
        const char *what;
        std::function<void(const std::function<void()> &)> inside;
    } works[] = {
        {"a long piece of work",
         [](const std::function<void()> &meanwhile) {
             platform::LongWork work(QStringLiteral("作業"), 1);
             meanwhile();
         }},
        {"a wait box",
         [](const std::function<void()> &meanwhile) {
             WaitBoxes boxes;
             boxes.meanwhile = meanwhile;
             platform::Dialogs::setPresenter(&boxes);
             platform::Dialogs::waitBox(QStringLiteral("待っています"), [] { return false; });
             platform::InstallDialogBoxes();
         }},
    };
    registeredstart::start();
    const auto freed = qScopeGuard([] { appWindows().FreeAll(); });
    QWidget other; // another window of the program, which has the focus meanwhile
    other.resize(200, 100);
    other.show();
    for (const ActivatedWindow &a : kWindows) {
        SCOPED_TRACE(a.what);
        QWidget &w = *a.window();
        w.show();
        for (const auto &work : works) {
            SCOPED_TRACE(work.what);
            ASSERT_TRUE(activate(w));
            ASSERT_TRUE(a.putRight(&w)) << "the activation before the work";
            a.alter(&w);
            ASSERT_TRUE(activate(other));
            bool activatedInside = false;
            work.inside([&] {
                activatedInside = true;
                EXPECT_TRUE(activate(w));
                EXPECT_FALSE(a.putRight(&w)) << "the activation inside the work did the window's work";
                EXPECT_TRUE(activate(other));
            });
            EXPECT_TRUE(activatedInside);
            ASSERT_TRUE(activate(w));
            EXPECT_TRUE(a.putRight(&w)) << "the activation after the work";
            ASSERT_TRUE(activate(other));
        }
        w.hide();
    }
}
