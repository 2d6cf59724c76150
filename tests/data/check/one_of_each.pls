<?xml version="1.0" encoding="UTF-8"?>
<lexicon version="1.0" xmlns="http://www.w3.org/2005/01/pronunciation-lexicon" alphabet="ipa" xml:lang="ru-RU">
  <!-- One of each fault the lexicon check finds; the comment after each entry names it. -->
  <lexeme>
    <grapheme>собАка</grapheme>
    <phoneme>sɐbˈakə</phoneme>
  </lexeme>
  <!-- clean -->
  <lexeme>
    <grapheme>кот</grapheme>
    <phoneme>kˈot</phoneme>
  </lexeme>
  <!-- clean: stress from the word-form dictionary -->
  <lexeme>
    <grapheme>мoлокО</grapheme>
    <phoneme>məlɐkˈo</phoneme>
  </lexeme>
  <!-- Latin o in a Russian word -->
  <lexeme>
    <grapheme>дОма</grapheme>
    <phoneme>dˈo​mə</phoneme>
  </lexeme>
  <!-- zero-width space in the transcription -->
  <lexeme>
    <grapheme>рЫба­</grapheme>
    <phoneme>rˈɨbə</phoneme>
  </lexeme>
  <!-- soft hyphen in the word -->
  <lexeme>
    <grapheme>зюзябра</grapheme>
    <phoneme>zʲˈʉzʲˈæbrə</phoneme>
  </lexeme>
  <!-- two stresses in one word of the transcription -->
  <lexeme>
    <grapheme>курлыка</grapheme>
    <phoneme>kʊrlɨkə</phoneme>
  </lexeme>
  <!-- transcription without stress -->
  <lexeme>
    <grapheme>бАрАбан</grapheme>
    <phoneme>bərɐbˈan</phoneme>
  </lexeme>
  <!-- two upper-case vowels in the word -->
  <lexeme>
    <grapheme>кОрова</grapheme>
    <phoneme>kˈorəvə</phoneme>
  </lexeme>
  <!-- stress against the word-form dictionary -->
  <lexeme>
    <grapheme>бармаглот</grapheme>
    <phoneme>bərmɐɡlˈot</phoneme>
  </lexeme>
  <!-- first бармаглот -->
  <lexeme>
    <grapheme>Бармаглот</grapheme>
    <phoneme>bərmɐɡlˈod</phoneme>
  </lexeme>
  <!-- the same word, another transcription -->
  <lexeme>
    <grapheme>бармаглот</grapheme>
    <phoneme>bərmɐɡlˈot</phoneme>
  </lexeme>
  <!-- the same word, the same transcription -->
  <lexeme>
    <grapheme>ТВ</grapheme>
    <alias>телевизор</alias>
  </lexeme>
  <!-- alias that is a word of the lexicon -->
  <lexeme>
    <grapheme>телевизор</grapheme>
    <phoneme>tʲɪlʲɪvʲˈizər</phoneme>
  </lexeme>
  <!-- the word the alias names -->
  <lexeme>
    <grapheme>зомбоящик</grapheme>
    <alias>ТВ</alias>
  </lexeme>
  <!-- alias chain -->
  <lexeme>
    <grapheme>пустота</grapheme>
  </lexeme>
  <!-- neither transcription nor alias -->
  <lexeme>
    <phoneme>nʲɪkˈto</phoneme>
  </lexeme>
  <!-- no word -->
  <lexeme>
    <grapheme>шмуздя</grapheme>
    <phoneme>ʃmˈuzʲdʲə</phoneme>
  </lexeme>
  <!-- symbol outside the phoneme alphabet -->
  <lexeme>
    <grapheme>гызя</grapheme>
    <phoneme>gˈɨzʲə</phoneme>
  </lexeme>
  <!-- ASCII g for ɡ -->
  <lexeme>
    <grapheme>молокО</grapheme>
    <phoneme>mələkˈo</phoneme>
  </lexeme>
  <!-- transcription differs from the rules -->
  <lexeme>
    <grapheme>фыва </grapheme>
    <phoneme>fˈɨvə</phoneme>
  </lexeme>
  <!-- blank at the end of the word -->
  <lexeme>
    <grapheme>Mоscow</grapheme>
    <phoneme>mˈoskəʊ</phoneme>
  </lexeme>
  <!-- Cyrillic о in a Latin word -->
</lexicon>
