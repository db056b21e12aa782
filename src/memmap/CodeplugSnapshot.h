#pragma once
// A copy of every codeplug table and record that decode-all may change (their twins too, where a
// new codeplug is made before the decode), and of the codeplug's language tag, so a failed radio
// read can put the codeplug back exactly as it was.
#include <memory>

class CodeplugSnapshot
{
public:
    CodeplugSnapshot();
    ~CodeplugSnapshot();
    // Copies the current codeplug state; withTwins: the file-image twins as well.
    void save(bool withTwins = false);
    // Puts the copied state back.
    void restore() const;

private:
    struct Data;
    std::unique_ptr<Data> d_;
};
