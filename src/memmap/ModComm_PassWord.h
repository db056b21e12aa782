#pragma once
// The programming-password block of the radio (16 bytes at 0x2FA0020): what the last read found
// in it, the password check, and the write-back that sends the radio's own block with the
// codeplug's password. The session's decision after the block arrives is in link/ModPassWord.h.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The block's 16 data bytes as last read in this run; empty before any read.
extern std::optional<std::array<uint8_t, 16>> gRadioPassBlock;
// The radio's password as last read (block bytes 8 to 11, cleaned).
extern QString gRadioPassword;

namespace ModPassWord {

inline constexpr int64_t kPassBlockAddr = 0x2FA0020;
inline constexpr int64_t kPassWordAddr = 0x2FA0028;

// The password in block bytes 8 to 11 of a block-read reply (frame bytes 14 to 17): characters up
// to the first 0x00 or 0xFF, cleaned with RTrimNul. Empty when the reply is too short.
QString PassWordOfReply(const uint8_t* reply, int size);
// For a block-read reply of the password block: keeps its data bytes in gRadioPassBlock, sets
// gRadioPassword and returns true. False (nothing kept) for any other reply.
bool GetPassWordFromCommData(const uint8_t* reply, int size);
// The password decision for that reply: an empty radio password, or one equal (exactly) to the
// typed gPassWordInput or the codeplug's password, is accepted.
bool CheckPassWord(const uint8_t* reply, int size);
// Writes the block into the image: the radio's own 16 bytes (16 zeros when none was read in this
// run) with the codeplug's password at 0x2FA0028, then marks it under kind flag 4. Throws when a
// password character has no single-byte code.
void SetCommDataByPassWord();
// Forgets the block and the radio's password (tests).
void ResetPassWordState();

} // namespace ModPassWord
