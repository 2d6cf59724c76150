#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lexorama::exchange {

/// The spellings a written word stands for once the program's stress notation (the stressed
/// vowel in upper case: собАка) is taken out, for engines that match graphemes as written. In a
/// word that has lower-case letters, an upper-case Russian vowel after its first letter is
/// lowered (собАка → собака, МосквА → Москва); a word in capitals (НАТО) stays. An upper-case
/// vowel at the start of a word may be a capital letter or the stress (Анна, Атлас): when no
/// other capital in that word tells, both spellings are given, the one as written first.
std::vector<std::string> plainSpellings(std::string_view word);

} // namespace lexorama::exchange
