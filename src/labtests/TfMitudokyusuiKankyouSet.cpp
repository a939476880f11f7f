/*
 * Reads and writes one yes/no setting through a small window. A single store lambda serves both
 * the 登録 button and the offer made when the window closes with changes, and each showing by the
 * program reloads the box from the settings.
 */
#include "labtests/TfMitudokyusuiKankyouSet.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"

namespace {
const QString kSetting = QStringLiteral("MitudoKyusui_KyusuiketaThree");
}

TfMitudokyusuiKankyouSet::TfMitudokyusuiKankyouSet(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fMitudokyusuiKankyouSet"));
    setWindowTitle(QStringLiteral("環境設定フォーム"));
    using platform::NewControl;
    CheckBox1 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox1"), QStringLiteral("吸水率は小数点第3位まで求める"));
    BitBtn1 = NewControl<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("登録"));
    BitBtn2 = NewControl<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("閉じる"));
    setButtonModalResult(BitBtn2, platform::mrCancel);
    auto *v = new QVBoxLayout(this);
    v->addWidget(CheckBox1);
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(BitBtn1);
    b->addWidget(BitBtn2);
    v->addLayout(b);
    // Marks the entries saved after writing, so closing straight after 登録 finds nothing left to
    // store.
    const auto store = [this] {
        WriteSettingString(kSetting, BoolToTrueFalse(CheckBox1->isChecked()));
        markEntriesSaved();
    };
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, store);
    // Leaving with the box changed offers the store of "登録".
    setSaveOnClosing(store);
}

void TfMitudokyusuiKankyouSet::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimized window;
    // reloading then would undo a tick not yet stored.
    if (!event->spontaneous())
        platform::RunCommand([this] { CheckBox1->setChecked(ReadSettingString(kSetting) == QStringLiteral("True")); });
}

TfMitudokyusuiKankyouSet *fMitudokyusuiKankyouSet()
{
    static QPointer<TfMitudokyusuiKankyouSet> instance;
    if (!instance) {
        instance = new TfMitudokyusuiKankyouSet;
        // The window has no parent to delete it, so it goes when the application object does. The
        // QPointer turns null if the window was deleted earlier, and deleting null does nothing.
        qAddPostRoutine([] { delete instance.data(); });
    }
    return instance;
}
