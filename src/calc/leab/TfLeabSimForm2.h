#pragma once
#include "platform/Form.h"

class TfLeabMrsSetForm2;

// "LEABシミュレーション": created at start-up and kept for the program's life; its controls and behaviour are
// still to come.
class TfLeabSimForm2 : public platform::Form {
    Q_OBJECT
public:
    explicit TfLeabSimForm2(QWidget *parent = nullptr);

    // The one instance (the last one made), made with owner as parent when there is none.
    static TfLeabSimForm2 *Instance(QWidget *owner = nullptr);
    // Shows the instance, modeless, for the open second LEAB Marshall window ("シミュレーション").
    static void ShowFor(TfLeabMrsSetForm2 *marshall);
};
