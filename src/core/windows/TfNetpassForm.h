#pragma once
#include "core/windows/PathSetForm.h"

// "ネットワーク設定画面": network path sets (".NN3") of four folders: ComboBox2 the quality-control data folder,
// ComboBox3 the quality-control network folder, ComboBox4 the mix-design data folder, ComboBox5 the mix-design
// network folder (register buttons Button1, Button2, BitBtn3, BitBtn4). After OK the opener applies them with
// ApplyNetworkPathSet.
class TfNetpassForm : public TPathSetForm {
    Q_OBJECT
public:
    explicit TfNetpassForm(QWidget *parent = nullptr);
};
