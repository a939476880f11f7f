#pragma once
// Windows whose full registers arrive with the register windows; until then a named, empty window stands in.
#include "platform/Form.h"

#if __has_include("registers/windows/Tfsimei.h")
#include "registers/windows/Tfsimei.h"
#else
class Tfsimei : public platform::Form {
public:
    explicit Tfsimei(QWidget *parent = nullptr) : platform::Form(parent)
    {
        setObjectName(QStringLiteral("fsimei"));
        setWindowTitle(QStringLiteral("測定者の登録"));
    }
};
#endif

#if __has_include("registers/windows/TfSiryoutouroku.h")
#include "registers/windows/TfSiryoutouroku.h"
#else
class TfSiryoutouroku : public platform::Form {
public:
    explicit TfSiryoutouroku(QWidget *parent = nullptr) : platform::Form(parent)
    {
        setObjectName(QStringLiteral("fSiryoutouroku"));
        setWindowTitle(QStringLiteral("試料名の登録"));
    }
};
#endif

#if __has_include("registers/windows/TfFormPlant.h")
#include "registers/windows/TfFormPlant.h"
#else
class TfFormPlant : public platform::Form {
public:
    explicit TfFormPlant(QWidget *parent = nullptr) : platform::Form(parent)
    {
        setObjectName(QStringLiteral("fFormPlant"));
        setWindowTitle(QStringLiteral("プラントの登録"));
    }
};
#endif

#if __has_include("registers/windows/TfrmEditKongoukikaku.h")
#include "registers/windows/TfrmEditKongoukikaku.h"
#else
class TfrmEditKongoukikaku : public platform::Form {
public:
    explicit TfrmEditKongoukikaku(QWidget *parent = nullptr) : platform::Form(parent)
    {
        setObjectName(QStringLiteral("frmEditKongoukikaku"));
        setWindowTitle(QStringLiteral("混合物の規格"));
    }
};
#endif

#if __has_include("registers/windows/TFormEditRyudoKikaku.h")
#include "registers/windows/TFormEditRyudoKikaku.h"
#else
class TFormEditRyudoKikaku : public platform::Form {
public:
    explicit TFormEditRyudoKikaku(QWidget *parent = nullptr) : platform::Form(parent)
    {
        setObjectName(QStringLiteral("FormEditRyudoKikaku"));
        setWindowTitle(QStringLiteral("粒度規格の登録"));
    }
};
#endif
