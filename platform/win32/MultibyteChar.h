// The C runtime's multibyte character classification (mbstring.h, mbctype.h) for the multibyte code page,
// which is always code page 932 here. A character is one byte, or a lead byte (0x81-0x9F, 0xE0-0xFC)
// followed by a trail byte (0x40-0x7E, 0x80-0xFC), passed as (lead << 8) | trail.
#pragma once

// Whether the byte begins a double-byte character.
int _ismbblead(unsigned int byte);
// Printable: the single bytes 0x20-0x7E (ASCII with the blank) and 0xA1-0xDF (half-width katakana and
// their punctuation), and every double-byte character of valid lead and trail.
int _ismbcprint(unsigned int character);
// Letter case of the ASCII letters and of the full-width Latin letters (0x8260-0x8279 capitals,
// 0x8281-0x829A small letters); every other character comes back unchanged.
unsigned int _mbctoupper(unsigned int character);
unsigned int _mbctolower(unsigned int character);
