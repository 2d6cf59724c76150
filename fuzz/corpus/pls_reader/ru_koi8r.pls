<?xml version="1.0" encoding="KOI8-R"?>
<lexicon version="1.0" xmlns="http://www.w3.org/2005/01/pronunciation-lexicon" alphabet="ipa" xml:lang="ru-RU">
<lexeme><grapheme>молоко</grapheme><grapheme>МОЛОКО</grapheme><alias>млк</alias><!-- c --><comment>x</comment></lexeme>
<lexeme><grapheme/><phoneme prefer="true">a</phoneme><phoneme>b</phoneme><example>e</example></lexeme>
</lexicon>
