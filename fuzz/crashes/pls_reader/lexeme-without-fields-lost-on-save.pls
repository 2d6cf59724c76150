<?xml =" enco8"?>
<lexicon vml:lang="jaJP">
  <lexeme>> 
>


  </lexeme>

</lexicon>
