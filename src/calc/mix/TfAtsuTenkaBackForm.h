#pragma once
#include "platform/Form.h"

class QComboBox;

// "添加量決め 圧裂試験": makes the back data of the indirect tensile test that decides the recycled-additive
// amount. The name box ComboBox1 holds the name of the back data; the main window takes it when the window answers
// OK. Its test grid and computation are still to come.
class TfAtsuTenkaBackForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfAtsuTenkaBackForm(QWidget *parent = nullptr);

    QComboBox *ComboBox1 = nullptr;
};
