#include "core/windows/EntryFields.h"

#include <vector>

#include <QLineEdit>

#include "platform/Dialogs.h"
#include "platform/NumberField.h"

void SetEntryField(QLineEdit *box, EntryKind kind, const QString &what, int maxBytes)
{
    auto check = [kind, what, maxBytes](QString &text) { return EntryRefusal(kind, what, text, maxBytes); };
    if (RuleOf(kind).text)
        platform::SetCheckedTextField(box, std::move(check));
    else
        platform::SetCheckedField(box, std::move(check));
}

bool TakeEntries(std::initializer_list<EntryOfBox> entries)
{
    std::vector<QString> kept;
    for (const EntryOfBox &e : entries) {
        QString text = e.box ? e.box->text() : QString();
        if (const QString why = EntryRefusal(e.kind, e.what, text, e.maxBytes); !why.isEmpty()) {
            platform::Dialogs::warning(why);
            if (e.box)
                e.box->setFocus();
            return false;
        }
        kept.push_back(text);
    }
    size_t i = 0;
    for (const EntryOfBox &e : entries) {
        if (e.box && e.box->text() != kept[i])
            e.box->setText(kept[i]);
        ++i;
    }
    return true;
}
