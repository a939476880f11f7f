#pragma once
#include "platform/Form.h"

// "工事名一括変更": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfHotbinKoujiNameIkatsuHenkou : public platform::Form {
    Q_OBJECT
public:
    explicit TfHotbinKoujiNameIkatsuHenkou(QWidget *parent = nullptr);
};
