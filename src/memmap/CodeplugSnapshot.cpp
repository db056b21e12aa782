#include "memmap/CodeplugSnapshot.h"

#include "codeplug/Tables.h"
#include "core/ModShowFreFun.h"

// Decoders write only the working tables and records, all of which sit in gCodeplug.work, and a
// read gives the codeplug the edition's language tag.
struct CodeplugSnapshot::Data
{
    explicit Data(const CodeplugData& w) : work(w), tag(ModShowFreFun::CodeplugLanguageTag()) {}
    CodeplugData work;
    std::unique_ptr<CodeplugData> twins;
    QString tag;
};

CodeplugSnapshot::CodeplugSnapshot() = default;
CodeplugSnapshot::~CodeplugSnapshot() = default;

void CodeplugSnapshot::save(bool withTwins)
{
    d_ = std::make_unique<Data>(gCodeplug.work); // on the heap: far too large for the stack
    if (withTwins)
        d_->twins = std::make_unique<CodeplugData>(gCodeplug.file);
}

void CodeplugSnapshot::restore() const
{
    if (d_) {
        gCodeplug.work = d_->work;
        if (d_->twins)
            gCodeplug.file = *d_->twins;
        ModShowFreFun::SetCodeplugLanguageTag(d_->tag);
    }
}
