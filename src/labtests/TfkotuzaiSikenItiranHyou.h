#pragma once
#include "platform/Form.h"

class TKotuzaiItiran;

// "アスファルト混合物の骨材試験一覧表": the list window of the aggregate test list sheets. Creating it makes the list
// record KotuzaiItiran() (empty, every byte zero), owned by the window and freed with it; the new-aggregate
// register creates it hidden only for that record. Its controls and commands are still to come: for now it is a
// shell that owns the record.
class TfkotuzaiSikenItiranHyou : public platform::Form {
    Q_OBJECT
public:
    explicit TfkotuzaiSikenItiranHyou(QWidget *parent = nullptr);

    TKotuzaiItiran &Itiran() { return *itiran_; }

private:
    TKotuzaiItiran *itiran_;
};
