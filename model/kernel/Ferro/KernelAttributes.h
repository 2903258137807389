// The TA_ bits of the kernel objects' attribute words.
#pragma once

#include <cstdint>

namespace Kernel::Ferro {

inline constexpr std::uint32_t TA_TFIFO = 0x00; // waiting in arrival order
inline constexpr std::uint32_t TA_TPRI = 0x01;  // waiting in priority order
inline constexpr std::uint32_t TA_HLNG = 0x00;  // written in a high-level language
inline constexpr std::uint32_t TA_ASM = 0x01;   // written in assembler
inline constexpr std::uint32_t TA_WSGL = 0x00;  // one waiting task
inline constexpr std::uint32_t TA_WMUL = 0x02;  // several waiting tasks
inline constexpr std::uint32_t TA_MFIFO = 0x00; // messages in arrival order
inline constexpr std::uint32_t TA_MPRI = 0x02;  // messages in priority order
inline constexpr std::uint32_t TA_ACT = 0x02;   // started at creation
inline constexpr std::uint32_t TA_CLR = 0x04;   // pattern cleared on release
inline constexpr std::uint32_t TA_USR = 0x10;
inline constexpr std::uint32_t TA_DSP = 0x20;
inline constexpr std::uint32_t TA_FPU = 0x40;
inline constexpr std::uint32_t TA_VPU = 0x80;

} // namespace Kernel::Ferro
