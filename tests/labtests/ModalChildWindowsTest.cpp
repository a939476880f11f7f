// Windows that a test window or the aggregate test list opens beside itself take clicks while their opener runs
// modally (as it does when the main window or a step opens it): the simulation windows of the sieve and density
// tests, and the register and test windows the list hands its values to.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <functional>
#include <memory>

#include "MitudoKyusuiTestSupport.h"
#include "labtests/TfKotuzaiMitudoKyusui.h"
#include "labtests/TfNewHuruiwakesiken.h"
#include "labtests/TfkotuzaiSikenItiranHyou.h"
#include "support/ModalRun.h"
#include "support/ScriptedResponder.h"

namespace {

// The shown top-level window of the class, other than the opener.
QWidget *shownWindowOf(const char *className, const QWidget *opener)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != opener && w->isVisible() && QLatin1String(w->metaObject()->className()) == QLatin1String(className))
            return w;
    return nullptr;
}

class ModalChildWindows : public mitudo_test::MitudoKyusuiTest {};

TEST_F(ModalChildWindows, WindowsATestWindowOrTheListOpensTakeClicks)
{
    struct Case {
        const char *label;
        std::function<std::unique_ptr<platform::Form>()> make;
        std::function<void(platform::Form &)> open;
        const char *childClass;
    };
    const Case cases[] = {
        {"sieve test → simulation", [] { return std::make_unique<TfNewHuruiwakesiken>(); },
         [](platform::Form &f) { static_cast<TfNewHuruiwakesiken &>(f).BitBtn7->click(); }, "TfHuruiwakeSikenSim"},
        {"density test → simulation", [] { return std::make_unique<TfKotuzaiMitudoKyusui>(); },
         [](platform::Form &f) { static_cast<TfKotuzaiMitudoKyusui &>(f).Button1->click(); }, "TfMitudoKyusuiSim"},
        {"list → new aggregate register", [] { return std::make_unique<TfkotuzaiSikenItiranHyou>(); },
         [](platform::Form &f) { static_cast<TfkotuzaiSikenItiranHyou &>(f).BitBtn4->click(); }, "TFormSinkotu"},
        {"list → sieve test", [] { return std::make_unique<TfkotuzaiSikenItiranHyou>(); },
         [](platform::Form &f) { static_cast<TfkotuzaiSikenItiranHyou &>(f).F2->trigger(); }, "TfNewHuruiwakesiken"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const std::unique_ptr<platform::Form> opener = c.make();
        ScriptedResponder boxes;
        boxes.answerAllWith(platform::mrNo);
        modalrun::Run(opener.get(), [&] {
            c.open(*opener);
            QWidget *child = shownWindowOf(c.childClass, opener.get());
            ASSERT_NE(child, nullptr);
            EXPECT_TRUE(modalrun::TakesPress(modalrun::PressableButton(child)));
            EXPECT_TRUE(modalrun::TakesPress(modalrun::PressableButton(opener.get())));
        });
    }
}

} // namespace
