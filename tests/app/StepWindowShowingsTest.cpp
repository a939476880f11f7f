// Every window of the design steps keeps its size from one showing to the next (a run shows the Marshall window
// three times): on a laptop's screen, where their pages scroll, none grows by its scroll bar at each showing.
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/TDesignStepWindows.h"
#include "calc/TDesignStepForm.h"
#include "core/SettingsStore.h"
#include "platform/Dialogs.h"
#include "record/TPrintHaigoritu.h"
#include "support/TestEnvironment.h"
#include "support/TestScreen.h"

namespace {

// Notes the size of each window shown and closes it; every box is answered OK.
class SizeNoter : public platform::DialogResponder {
public:
    SizeNoter() : previous_(platform::Dialogs::responder()) { platform::Dialogs::setResponder(this); }
    ~SizeNoter() override { platform::Dialogs::setResponder(previous_); }
    int respond(const platform::Shown &shown, QString *) override
    {
        if (shown.kind != platform::Shown::Window)
            return platform::mrOk;
        QApplication::processEvents();
        sizes << QStringLiteral("%1 x %2").arg(shown.window->width()).arg(shown.window->height());
        return platform::mrCancel;
    }
    QStringList sizes;

private:
    platform::DialogResponder *previous_;
};

struct RestoreScreen {
    ~RestoreScreen() { testscreen::restore(); }
};

} // namespace

TEST(StepWindowShowings, EveryStepWindowKeepsItsSizeWhenShownAgain)
{
    RestoreScreen restore;
    testscreen::setSize(QSize(1366, 768));
    WriteSettingString(QStringLiteral("HaigoDataPath09"), testenv::makeFolder(QStringLiteral("data")));
    QWidget owner;
    TDesignStepWindows run(&owner, true);
    for (QWidget *w : run.windows()) {
        auto *step = qobject_cast<TDesignStepForm *>(w);
        if (!step)
            continue;
        // The first showing fills the window (its page may then need another size); from the second on, each
        // showing finds the window as the one before left it.
        SizeNoter noter;
        for (int showing = 0; showing < 4; ++showing)
            step->showModal();
        ASSERT_EQ(noter.sizes.size(), 4) << w->metaObject()->className();
        for (int showing = 2; showing < 4; ++showing)
            EXPECT_EQ(noter.sizes[showing].toStdString(), noter.sizes[1].toStdString())
                << w->metaObject()->className() << ", showing " << showing;
    }
    FreePrintHaigoritu();
}
