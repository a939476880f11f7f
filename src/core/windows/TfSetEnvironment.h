#pragma once
#include "platform/Form.h"

class QLabel;

// "データ選択": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfSetEnvironment : public platform::Form {
    Q_OBJECT
public:
    explicit TfSetEnvironment(QWidget *parent = nullptr);

    // The path label: the caller puts the current data folder in; on OK it holds the chosen one.
    QLabel *Label2;
};
