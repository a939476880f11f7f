#pragma once
#include <QString>

#include "platform/Form.h"

// "再生骨材の登録": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TFormSaikotu : public platform::Form {
    Q_OBJECT
public:
    explicit TFormSaikotu(QWidget *parent = nullptr);

    // The chosen recycled aggregate of "保存して閉じる"; ZKubun is carried but never written by the window.
    struct TIRslt {
        QString ZName;
        QString Hiduke;
        int ZKubun = 0;
    };

    TIRslt Rslt;
    // Set by callers before showing; the window does not read it.
    int ZKubun = 0;
};
