// A pick that shows another record in place of changed entries asks once, however it is made: a mouse pick in the
// list, one arrow key in the name box. The question, as a real box does, takes the focus from the box while it
// stands; the box must not report the text it shows meanwhile as a pick of its own (which stacked a second,
// identical question). キャンセル puts the pick back, 破棄 loads it.
#include <algorithm>
#include <functional>
#include <memory>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "GozaiRegisterTestSupport.h"
#include "core/TdekiDm.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "registers/MaterialRegisters.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/TFormAsfalt.h"
#include "registers/windows/TFormEditRyudoKikaku.h"
#include "registers/windows/TfrmEditKongoukikaku.h"
#include "support/GridInput.h"
#include "support/ScriptedResponder.h"

namespace {

// Answers the question about changed entries as a person does at a real box: the box comes up as the active
// window (the window under it loses the focus) and goes away with the answer. Other boxes are answered OK.
class FocusTakingResponder : public platform::DialogResponder {
public:
    explicit FocusTakingResponder(QWidget *window) : window_(window), previous_(platform::Dialogs::responder())
    {
        platform::Dialogs::setResponder(this);
    }
    ~FocusTakingResponder() override { platform::Dialogs::setResponder(previous_); }

    int answer = platform::mrCancel; // the answer to the question
    QStringList questions;
    int standing = 0; // questions standing at once, at most
    QStringList others;

    int respond(const platform::Shown &shown, QString *) override
    {
        if (shown.kind != platform::Shown::Question) {
            others << shown.text;
            return platform::mrOk;
        }
        questions << shown.text;
        standing = std::max(standing, ++open_);
        QWidget box;
        box.setWindowTitle(shown.caption);
        box.show();
        box.activateWindow();
        QApplication::setActiveWindow(&box);
        QCoreApplication::processEvents();
        box.hide();
        window_->activateWindow();
        QApplication::setActiveWindow(window_);
        QCoreApplication::processEvents();
        --open_;
        return answer;
    }

private:
    QWidget *window_;
    platform::DialogResponder *previous_;
    int open_ = 0;
};

// Picks item in the box's list with the mouse: the list dropped down (filled afresh) and the item clicked.
void mousePick(TDropDownComboBox *box, const QString &item)
{
    box->showPopup();
    QAbstractItemView *list = box->view();
    const int row = box->findText(item);
    ASSERT_GE(row, 0) << item.toStdString();
    const QRect rect = list->visualRect(box->model()->index(row, box->modelColumn()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Picks the item above the one shown with the Up key in the name box.
void keyPick(TDropDownComboBox *box, const QString &item)
{
    box->showPopup(); // filled afresh
    box->hidePopup();
    box->setCurrentIndex(box->findText(item) + 1);
    ASSERT_EQ(box->itemText(box->currentIndex() - 1), item);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
}

using OnePick = RegisterWindowsTest;

// A window with two records registered, one of them shown, a value of it changed.
struct PickWindow {
    const char *name;
    std::function<std::unique_ptr<platform::Form>()> open; // made, shown and the first record loaded
    std::function<TDropDownComboBox *(platform::Form &)> box;
    std::function<platform::Grid *(platform::Form &)> grid;
    int col, row; // the cell changed
    const char *shown, *other; // the record shown, the one picked
    void (*pick)(TDropDownComboBox *, const QString &);
};

template <class W> std::unique_ptr<platform::Form> shownOn(const QString &record)
{
    auto w = std::make_unique<W>();
    w->show();
    QApplication::setActiveWindow(w.get());
    w->ComboBox1->showPopup();
    w->ComboBox1->hidePopup();
    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText(record));
    emit w->ComboBox1->activated(w->ComboBox1->currentIndex());
    return w;
}

} // namespace

TEST_F(OnePick, APickAsksOnceAndCancelPutsThePickBack)
{
    HaigoRyudoKikaku().CheckDataFile();
    Kongoukikaku().CheckDataFile();
    // Two asphalts to pick between.
    for (const char *name : {"ASP-A", "ASP-B"}) {
        TFormAsfalt w;
        w.show();
        w.ComboBox1->setEditText(QString::fromUtf8(name));
        w.ComboBox2->setEditText(QStringLiteral("2024/04/01"));
        w.Ad1->setCells(1, 1, QStringLiteral("60"));
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        w.BitBtn1->click();
    }
    const PickWindow windows[] = {
        {"混合物の規格, a mouse pick", [] { return shownOn<TfrmEditKongoukikaku>(QStringLiteral("[0]標準")); },
         [](platform::Form &w) { return static_cast<TfrmEditKongoukikaku &>(w).ComboBox1; },
         [](platform::Form &w) { return static_cast<TfrmEditKongoukikaku &>(w).Ad1; }, 2, 2, "[0]標準", nullptr,
         mousePick},
        {"粒度規格の登録, a mouse pick", [] { return shownOn<TFormEditRyudoKikaku>(QStringLiteral("[0]標準")); },
         [](platform::Form &w) { return static_cast<TFormEditRyudoKikaku &>(w).ComboBox1; },
         [](platform::Form &w) { return static_cast<TFormEditRyudoKikaku &>(w).Ad1; }, 1, 3, "[0]標準", nullptr,
         mousePick},
        {"アスファルトの登録, one Up key", [] { return shownOn<TFormAsfalt>(QStringLiteral("ASP-B")); },
         [](platform::Form &w) { return static_cast<TFormAsfalt &>(w).ComboBox1; },
         [](platform::Form &w) { return static_cast<TFormAsfalt &>(w).Ad1; }, 1, 1, "ASP-B", "ASP-A", keyPick},
    };
    for (const PickWindow &c : windows) {
        SCOPED_TRACE(c.name);
        for (const int answer : {int(platform::mrCancel), int(platform::mrNo)}) {
            std::unique_ptr<platform::Form> w = c.open();
            TDropDownComboBox *box = c.box(*w);
            platform::Grid *grid = c.grid(*w);
            ASSERT_EQ(box->currentText(), QString::fromUtf8(c.shown));
            // Another record of the list: the first one that is not shown.
            QString other = c.other ? QString::fromUtf8(c.other) : QString();
            for (int i = 0; other.isEmpty() && i < box->count(); ++i)
                if (box->itemText(i) != box->currentText())
                    other = box->itemText(i);
            ASSERT_FALSE(other.isEmpty());
            grid->setCells(c.col, c.row, QStringLiteral("99"));
            {
                FocusTakingResponder r(w.get());
                r.answer = answer;
                c.pick(box, other);
                EXPECT_EQ(r.questions.size(), 1) << r.questions.join(QStringLiteral(" | ")).toStdString();
                EXPECT_EQ(r.standing, 1);
                if (answer == platform::mrCancel) {
                    EXPECT_EQ(box->currentText(), QString::fromUtf8(c.shown)) << "キャンセル puts the pick back";
                    EXPECT_EQ(grid->cells(c.col, c.row), QStringLiteral("99")) << "and keeps the entry";
                } else {
                    EXPECT_EQ(box->currentText(), other) << "破棄 loads the pick";
                    EXPECT_NE(grid->cells(c.col, c.row), QStringLiteral("99"));
                }
                // Leaving the box afterwards is no pick: nothing more is asked.
                QWidget elsewhere;
                elsewhere.show();
                QApplication::setActiveWindow(&elsewhere);
                QCoreApplication::processEvents();
                QApplication::setActiveWindow(w.get());
                QCoreApplication::processEvents();
                EXPECT_EQ(r.questions.size(), 1) << r.questions.join(QStringLiteral(" | ")).toStdString();
                EXPECT_EQ(box->currentText(), answer == platform::mrCancel ? QString::fromUtf8(c.shown) : other);
            }
            ScriptedResponder r;
            r.answerAllWith(platform::mrNo);
            w->hide();
        }
    }
}
