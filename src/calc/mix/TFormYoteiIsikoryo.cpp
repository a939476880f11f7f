/*
 * Works out the share of stone dust among the aggregates and hands it to the blend grid of the
 * caller. Each change of the two planned contents runs calc, which fills Edit3, and Button1Click
 * spreads the text of Edit3 over the stone-dust columns. The mix record is read for the names of
 * the stone dusts and is not changed.
 */
#include "calc/mix/TFormYoteiIsikoryo.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calc/mix/YoteiIsikoRyo.h"
#include "core/EntryKinds.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "record/TPrintHaigoritu.h"

TFormYoteiIsikoryo::TFormYoteiIsikoryo(QWidget *parent, platform::Grid *blendGrid)
    : platform::Form(parent), blendGrid_(blendGrid)
{
    setObjectName(QStringLiteral("FormYoteiIsikoryo"));
    setWindowTitle(QStringLiteral("石粉量の計算"));
    auto *layout = new QGridLayout(this);
    // Builds one line of the dialog; the label text also serves as the field name given to
    // SetNumberField.
    const auto edit = [this, layout](const char *name, const QString &label, int row) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setFixedWidth(70);
        platform::SetNumberField(e, label, KindRule(EntryKind::Decimal, platform::kNonNegative));
        layout->addWidget(new QLabel(label, this), row, 0);
        layout->addWidget(e, row, 1);
        layout->addWidget(new QLabel(QStringLiteral("％"), this), row, 2);
        return e;
    };
    Edit1 = edit("Edit1", QStringLiteral("AS予定量"), 0);
    Edit2 = edit("Edit2", QStringLiteral("石粉予定量"), 1);
    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    layout->addWidget(rule, 2, 0, 1, 3);
    // This box stays open to typing. A ratio typed here is the one Button1Click takes, unless a
    // later change above overwrites it.
    Edit3 = edit("Edit3", QStringLiteral("石粉配合率"), 3);
    Button1 = new QPushButton(QStringLiteral("採用"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    layout->addWidget(Button1, 4, 1, 1, 2);

    platform::OnCommand(Edit1, &QLineEdit::textChanged, this, [this] { calc(); });
    platform::OnCommand(Edit2, &QLineEdit::textChanged, this, [this] { calc(); });
    platform::OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TFormYoteiIsikoryo::calc()
{
    // A planned asphalt content of 100 leaves no aggregate: the ratio keeps its previous text.
    if (const auto ratio = YoteiIsikoHaigoritu(Edit1->text(), Edit2->text()))
        Edit3->setText(*ratio);
}

void TFormYoteiIsikoryo::Button1Click()
{
    const TIPData &d = PrintHaigoritu().PData;
    if (blendGrid_) {
        // The position in the list is the grid column, so column 0 gets an empty name instead of
        // being left out; its heading is then not offered as a material name.
        std::vector<QString> names;
        for (int c = 0; c < blendGrid_->colCount(); ++c)
            names.push_back(c == 0 ? QString() : blendGrid_->cells(c, 0));
        for (const auto &[col, text] :
             IsikoRatioCells(names, d.IsikoKikaku[0].ISikoName.str(), d.IsikoKikaku[1].ISikoName.str(), Edit3->text()))
            blendGrid_->setCells(col, 1, text);
    }
    setModalResult(platform::mrOk);
}
