#pragma once
// The channel fields the editor names differently from the record: the record keeps neutral names
// for the fields after random_emg, the editor's choice lists give them their meaning.
#include "codeplug/Records.h"

#include <cstdint>

namespace ChannelEditFields {

inline uint8_t& Compander(ChannelRec& c) { return c.ExtFlag1; }
inline uint8_t& Scramble(ChannelRec& c) { return c.ExtByte1; }
inline uint8_t& ScrambleFreq(ChannelRec& c) { return c.ExtByte2; }  // 100 Hz units, 13..41
inline uint8_t& AprsRx(ChannelRec& c) { return c.ExtFlag2; }
inline int16_t& DigiDuplex(ChannelRec& c) { return c.ExtFlag3; }
inline int16_t& EncryptType(ChannelRec& c) { return c.ExtFlag4; }
inline int16_t& MdcCode(ChannelRec& c) { return c.ExtValue; }

// The field of a signalling code list Combo1(i) (10, 11, 12, 31, 33..40); each holds the entry
// number - 1. nullptr for any other list.
inline int16_t* CodeField(ChannelRec& c, int comboIndex)
{
    switch (comboIndex) {
    case 10: return &c.DTMFCode;
    case 11: return &c.RPGRCODE_2T;
    case 12: return &c.RPGRCODE_5T;
    case 31: return &c.ExtValue;          // MdcCode
    case 35: return &c.ExtOptions[0];     // RPGRCODE_2T_2
    case 36: return &c.ExtOptions[1];     // RPGRCODE_2T_3
    case 37: return &c.ExtOptions[2];     // RPGRCODE_5T_2
    case 38: return &c.ExtOptions[3];     // RPGRCODE_5T_3
    case 39: return &c.ExtOptions[4];     // MdcCode_2
    case 40: return &c.ExtOptions[5];     // MdcCode_3
    case 33: return &c.ExtOptions[6];     // DTMFCode_2
    case 34: return &c.ExtOptions[7];     // DTMFCode_3
    default: return nullptr;
    }
}

} // namespace ChannelEditFields
