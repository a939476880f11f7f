#pragma once
#include "platform/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "印鑑設定": the two seal pictures of the cover sheet, the company seal (社印) and the reporter's seal (報告者印),
// each a picture file with its size and its distances to the right and down, in centimetres on the page. Showing
// the window fills it from the eight seal settings; only "設定" stores them, as the texts stand. Created at
// start-up and kept for the program's life.
class TfHaigouInkanSetForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfHaigouInkanSetForm(QWidget *parent = nullptr);

    void FormShow();
    void BitBtn1Click(); // 社印: choose the company seal's picture
    void BitBtn2Click(); // 報告者印: choose the reporter's seal's picture
    void BitBtn3Click(); // 初期化 of the company seal
    void BitBtn4Click(); // 初期化 of the reporter's seal
    void BitBtn5Click(); // 設定
    void BitBtn6Click(); // 閉じる

    QLabel *Label1;                 // path of the company seal
    QLabel *Label2;                 // path of the reporter's seal
    QLineEdit *Edit1, *Edit2, *Edit3; // company seal: size, right, down
    QLineEdit *Edit4, *Edit5, *Edit6; // reporter's seal: size, right, down
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6;

    // The boxes and the two pictures chosen.
    bool entriesModified() const override;
    void markEntriesSaved() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The picture-file dialog; the chosen file's full path, or "" when none was chosen.
    QString choosePicture();

    QString picture1Saved_, picture2Saved_;
};
