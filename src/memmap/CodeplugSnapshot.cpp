#include "memmap/CodeplugSnapshot.h"

#include "codeplug/Tables.h"
#include "core/ModShowFreFun.h"

// Decoders write only the working tables and records, all of which sit in gCodeplug.work, and a
// read gives the codeplug the edition's language tag.
struct CodeplugSnapshot::Data
{
    explicit Data(const CodeplugData& w) : work(w), tag(ModShowFreFun::CodeplugLanguageTag()) {}
    CodeplugData work;
    QString tag;
};

CodeplugSnapshot::CodeplugSnapshot() = default;
CodeplugSnapshot::~CodeplugSnapshot() = default;

void CodeplugSnapshot::save()
{
    d_ = std::make_unique<Data>(gCodeplug.work); // on the heap: far too large for the stack
}

void CodeplugSnapshot::restore() const
{
    if (d_) {
        gCodeplug.work = d_->work;
        ModShowFreFun::SetCodeplugLanguageTag(d_->tag);
    }
}
