<?xml version="1.0" encoding="UTF-8"?>
<lexicon version="1.0" xmlns="http://www.w3.org/2005/01/pronunciation-lexicon" alphabet="x-sampa" xml:lang="ru-RU">
  <lexeme>
    <grapheme>щука</grapheme>
    <phoneme>s\:"uk@</phoneme>
  </lexeme>
  <lexeme>
    <grapheme>кот</grapheme>
    <phoneme>k"o*t</phoneme>
  </lexeme>
  <lexeme>
    <grapheme>бак</grapheme>
    <phoneme>b_&lt;"&amp;k</phoneme>
    <phoneme>p_&gt;"ak</phoneme>
  </lexeme>
  <lexeme>
    <grapheme>ток</grapheme>
    <phoneme>t"o*&amp;k</phoneme>
    <phoneme alphabet="ipa">tˈok</phoneme>
    <phoneme>t<!-- ударение -->"ok</phoneme>
  </lexeme>
  <lexeme>сок<phoneme>s"Ok</phoneme><phoneme>s"ok</phoneme></lexeme>
</lexicon>
