#pragma once

#include <cstddef>
#include <cstdint>

// Byte layout of a dBASE level-7 table file, shared by its writer and reader.
namespace lexorama::index::dbf7_layout {

inline constexpr std::size_t kHeaderSize = 68;
inline constexpr std::size_t kDescriptorSize = 48;
inline constexpr std::size_t kNameSize = 32;
inline constexpr std::uint8_t kLevel7 = 0x04; // version byte bits 0-2; no memo file
inline constexpr char kTerminator = 0x0D;
inline constexpr char kEndOfFile = 0x1A;
inline constexpr char kValid = ' ';
inline constexpr char kDeleted = '*';

// Header offsets.
inline constexpr std::size_t kVersion = 0;
inline constexpr std::size_t kDate = 1;
inline constexpr std::size_t kRecordCount = 4;
inline constexpr std::size_t kHeaderLength = 8;
inline constexpr std::size_t kRecordLength = 10;
inline constexpr std::size_t kDriverId = 29;
inline constexpr std::size_t kDriverName = 32;

// Field descriptor offsets.
inline constexpr std::size_t kFieldType = 32;
inline constexpr std::size_t kFieldWidth = 33;

} // namespace lexorama::index::dbf7_layout
