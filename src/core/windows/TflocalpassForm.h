#pragma once
#include "core/windows/PathSetForm.h"

// "ローカル設定画面": local path sets (".NN4") of two folders: ComboBox2 the quality-control data folder, ComboBox3
// the mix-design data folder (register buttons Button1, Button2). After OK the opener applies them with
// ApplyLocalPathSet.
class TflocalpassForm : public TPathSetForm {
    Q_OBJECT
public:
    explicit TflocalpassForm(QWidget *parent = nullptr);
};
