#pragma once
#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>

#include "RegisterTestSupport.h"
#include "platform/Grid.h"
#include "registers/TTourokuSiryou.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/TMaterialWindow.h"
#include "support/GridInput.h"
#include "support/ScriptedResponder.h"

// The register tests' fresh databases, and a fresh sample-name register for each test (saving some materials
// registers them as sample names).
class MaterialWindowFixture : public RegisterTest {
protected:
    void TearDown() override
    {
        FreeTourokuSiryou();
        RegisterTest::TearDown();
    }
};

// Drives a material register window through its controls as a person would.
namespace matwin {

template <typename T> T *child(QObject *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

inline TDropDownComboBox *combo(QObject *w, const char *name) { return child<TDropDownComboBox>(w, name); }
inline platform::Grid *grid(QObject *w, const char *name = "Ad1") { return child<platform::Grid>(w, name); }

// Types into a box (the user's edit).
inline void type(QComboBox *c, const QString &text)
{
    c->lineEdit()->setText(text);
    emit c->lineEdit()->textEdited(text);
}
inline void type(QLineEdit *e, const QString &text)
{
    e->setText(text);
    emit e->textEdited(text);
}

// Opens the list of the box (it is filled anew) and returns its items.
inline QStringList dropDown(TDropDownComboBox *c)
{
    emit c->dropDown();
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << c->itemText(i);
    return items;
}

// Opens the list and chooses the item text; false when it is not listed.
inline bool choose(TDropDownComboBox *c, const QString &text)
{
    // Opened as a person opens it, so that the box notes the text it held before the pick.
    c->showPopup();
    c->hidePopup();
    QStringList items;
    for (int k = 0; k < c->count(); ++k)
        items << c->itemText(k);
    const int i = items.indexOf(text);
    if (i < 0)
        return false;
    c->setCurrentIndex(i);
    emit c->activated(i);
    return true;
}

inline void press(QObject *w, const char *name) { child<QPushButton>(w, name)->click(); }
inline void menu(QObject *w, const char *name) { child<QAction>(w, name)->trigger(); }

// Enters a cell as typed: click, key, text, Enter.
inline void cell(platform::Grid *g, int col, int row, const QString &text)
{
    gridinput::click(*g, col, row);
    gridinput::enterText(*g, col, row, text); // the first key switches the grid to editing
}

inline QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")); }

// Shows the window modally; inside, the test drives it; the modal result is returned.
// Boxes shown meanwhile are answered by what the test scripted after the window.
inline int showModal(ScriptedResponder &r, platform::Form &w, const QString &windowClass,
                     const std::function<void()> &drive)
{
    r.window(windowClass, [&](QWidget *) {
        drive();
        return platform::mrNone;
    });
    return w.showModal();
}

} // namespace matwin
