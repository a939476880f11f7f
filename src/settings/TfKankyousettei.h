#pragma once
#include "platform/Form.h"

// "各種設定": created at start-up and kept for the program's life; its controls are still to come.
class TfKankyousettei : public platform::Form {
    Q_OBJECT
public:
    explicit TfKankyousettei(QWidget *parent = nullptr);

    // Writes the default of each setting of the window that is absent (empty); a present value is never changed.
    // HaigoDataPath09 defaults to the current folder with a trailing separator.
    static void DataCheck();
};
