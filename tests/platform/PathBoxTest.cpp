// Boxes and labels that show a folder or file path: a path longer than the control shows its end (the folder's own
// name), and the whole path is the control's tip; a path that fits shows whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

#include "platform/Controls.h"

namespace {

const QString kLong = QStringLiteral("/home/yamada-laboratory/Documents/KOBRANT/2025年度/第二プラント（アスファルト合材）/配合設計");

} // namespace

TEST(PathBox, ALongPathShowsItsEndAndIsWholeInTheTip)
{
    QLineEdit edit;
    platform::MakePathBox(&edit);
    QComboBox combo;
    combo.setEditable(true);
    platform::MakePathBox(&combo);
    for (QLineEdit *box : {&edit, combo.lineEdit()}) {
        box->setText(kLong);
        EXPECT_EQ(box->toolTip(), kLong);
        EXPECT_EQ(box->cursorPosition(), kLong.size()) << "the end of the path in view";
        // Typed into in its middle and left: the end is in view again.
        box->setCursorPosition(5);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
        EXPECT_EQ(box->cursorPosition(), kLong.size());
        box->setText(QStringLiteral("/data"));
        EXPECT_EQ(box->toolTip(), QStringLiteral("/data"));
    }
    EXPECT_GE(edit.minimumWidth(), edit.fontMetrics().horizontalAdvance(QStringLiteral("/home/yamada-laboratory/Documents/KOBRANT")))
        << "room for an everyday data folder";
}

TEST(PathBox, APathLabelShowsTheEndOfALongPathAndTheWholeWhereItHasRoom)
{
    platform::PathLabel label;
    label.setText(kLong);
    label.resize(160, label.sizeHint().height());
    const QString shown = label.shownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("…"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("配合設計"))) << shown.toStdString();
    EXPECT_EQ(label.text(), kLong) << "the text is the whole path, for the window's callers";
    EXPECT_LT(label.minimumSizeHint().width(), 160);
    label.resize(label.sizeHint());
    EXPECT_EQ(label.shownText(), kLong);
}
