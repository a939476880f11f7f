#include "calc/leab/TfLeabMrsSetForm2.h"

// An empty shell until the window work under way lands.
TfLeabMrsSetForm2::TfLeabMrsSetForm2(QWidget *parent) : platform::Form(parent) {}
TfLeabMrsSetForm2::~TfLeabMrsSetForm2() = default;
void TfLeabMrsSetForm2::Open(QWidget *, const QString &) {}
TfLeabMrsSetForm2 *TfLeabMrsSetForm2::Current() { return nullptr; }
void TfLeabMrsSetForm2::Simulation() {}
void TfLeabMrsSetForm2::CopySimDataToForm() {}
void TfLeabMrsSetForm2::Shiken(const QString &) {}
void TfLeabMrsSetForm2::CopySikenKekkaToForm() {}
void TfLeabMrsSetForm2::KekkaToForm() {}
void TfLeabMrsSetForm2::Button1Click() {}
