// Programming-password block: keeping what the radio sent, the check and the write-back.
#include "memmap/ModComm_PassWord.h"

#include "codeplug/Tables.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "memmap/ModComm.h"
#include "memmap/ModComm_Fields.h"

#include <stdexcept>

std::optional<std::array<uint8_t, 16>> gRadioPassBlock;
QString gRadioPassword;

namespace ModPassWord {

namespace {

// Block-read replies: 'W', address (4 bytes, high first), length, 16 data bytes, sum, ACK.
constexpr int kDataAt = 6;
constexpr int kReplyMin = kDataAt + 16;

uint32_t replyAddr(const uint8_t* r)
{
    return (uint32_t(r[1]) << 24) | (uint32_t(r[2]) << 16) | (uint32_t(r[3]) << 8) | r[4];
}

} // namespace

QString PassWordOfReply(const uint8_t* reply, int size)
{
    if (!reply || size < kReplyMin)
        return {};
    QByteArray codes;
    for (int i = kDataAt + 8; i < kDataAt + 12; ++i) {
        const uint8_t b = reply[i];
        if (b == 0x00 || b == 0xFF)
            break;
        codes.append(static_cast<char>(b));
    }
    return ModShowFreFun::RTrimNul(ModShowFreFun::FromAnsiBytes(codes));
}

bool GetPassWordFromCommData(const uint8_t* reply, int size)
{
    if (!reply || size < kReplyMin || reply[0] != 0x57 || replyAddr(reply) != kPassBlockAddr)
        return false;
    std::array<uint8_t, 16> block;
    std::copy(reply + kDataAt, reply + kDataAt + 16, block.begin());
    gRadioPassBlock = block;
    gRadioPassword = PassWordOfReply(reply, size);
    return true;
}

bool CheckPassWord(const uint8_t* reply, int size)
{
    const QString radio = PassWordOfReply(reply, size);
    if (radio.isEmpty())
        return true;
    return radio == ModShowFreFun::RTrimNul(gPassWordInput) || radio == ModShowFreFun::RTrimNul(gOption.ProgramPassWord);
}

void SetCommDataByPassWord()
{
    // A factory image is encoded without any read: the radio's part of the block is then zeros.
    const std::array<uint8_t, 16> block = gRadioPassBlock.value_or(std::array<uint8_t, 16>{});
    gMemImage.write(kPassBlockAddr, block.data(), 16);
    const QString pw = ModShowFreFun::RTrimNul(gOption.ProgramPassWord);
    if (!ModShowFreFun::SetCommDataByAscii(gMemImage.window(kPassWordAddr, 4), 0, pw, 4))
        throw std::invalid_argument("password character without a single-byte code");
    CommFields::MarkIfKind(4, kPassBlockAddr, 16);
}

void ResetPassWordState()
{
    gRadioPassBlock.reset();
    gRadioPassword.clear();
}

} // namespace ModPassWord
