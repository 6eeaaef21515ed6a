<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>%1
Quillora, editor per l&apos;HTML scritto a mano.

Quillora è gratuito: puoi usarlo liberamente, a casa, a scuola e in ufficio, senza pagare nulla e senza limiti di tempo.

Scritto con cura da:
Gli sviluppatori di Quillora

Idee, segnalazioni e complimenti sono sempre benvenuti: trovi i nostri recapiti sul sito, dove ti porta il pulsante &quot;Visita il mio sito&quot;.

Buon lavoro, e buon HTML!</source>
        <translation>%1
Quillora, an editor for hand-written HTML.

Quillora is free: you may use it freely, at home, at school and at the office, without paying anything and without any time limit.

Written with care by:
The Quillora developers

Ideas, reports and compliments are always welcome: you will find how to reach us on the website, where the &quot;Visit my website&quot; button takes you.

Enjoy your work, and enjoy your HTML!</translation>
    </message>
    <message>
        <source>Questa copia di Quillora è stata potenziata in modo speciale: basta averla installata perché il tuo computer vada più veloce!

Per funzionare come si deve, però, richiede soltanto:
- un processore quantistico a 1024 nuclei, raffreddato ad azoto liquido
- 64 terabyte di memoria RAM, meglio se appena sfornata
- un disco fisso da un milione di terabyte, con i piatti placcati d&apos;oro
- una scheda video che disegna l&apos;universo intero a 500 fotogrammi al secondo
- uno schermo grande quanto la parete del salotto
- una connessione in fibra ottica diretta con la Luna
- una piccola centrale idroelettrica tutta per sé
- una tastiera con il tasto &quot;Fai tutto tu&quot;
- una moka da sei tazze, per chi lo collauda
%1Approvato dal Collaudatore Capo</source>
        <translation>This copy of Quillora has been specially enhanced: just having it installed makes your computer run faster!

To work properly, though, all it needs is:
- a 1024-core quantum processor, cooled with liquid nitrogen
- 64 terabytes of RAM, preferably freshly baked
- a hard disk of a million terabytes, with gold-plated platters
- a graphics card that draws the whole universe at 500 frames per second
- a screen as big as the living-room wall
- a direct fibre-optic line to the Moon
- a small hydroelectric power station all of its own
- a keyboard with a &quot;Do it all for me&quot; key
- a six-cup moka pot, for whoever tests it
%1Approved by the Chief Tester</translation>
    </message>
    <message>
        <source>HTML scritto a mano</source>
        <translation>Hand-written HTML</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visita il mio sito</source>
        <translation>Visit my website</translation>
    </message>
    <message>
        <source>Autori e versione</source>
        <translation>Authors and version</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>L&apos;editor per l&apos;HTML scritto a mano</source>
        <translation>The editor for hand-written HTML</translation>
    </message>
    <message>
        <source>versione 1.00</source>
        <translation>version 1.00</translation>
    </message>
</context>
<context>
    <name>BrowserPathsDialog</name>
    <message>
        <source>Browser esterno</source>
        <translation>External browser</translation>
    </message>
    <message>
        <source>Percorso di Internet Explorer</source>
        <translation>Path of Internet Explorer</translation>
    </message>
    <message>
        <source>Percorso di Netscape Navigator</source>
        <translation>Path of Netscape Navigator</translation>
    </message>
    <message>
        <source>Cerca</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cerca Explorer</source>
        <translation>Find Explorer</translation>
    </message>
    <message>
        <source>Cerca Navigator</source>
        <translation>Find Navigator</translation>
    </message>
</context>
<context>
    <name>ColourPalette</name>
    <message>
        <source>Inserisce %1</source>
        <translation>Inserts %1</translation>
    </message>
    <message>
        <source>Altri colori</source>
        <translation>More colours</translation>
    </message>
    <message>
        <source>Bianco</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Nero</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Rosso</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Blu</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Giallo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Ciano</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Argento</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Bordeaux</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Blu marino</source>
        <translation>Navy blue</translation>
    </message>
    <message>
        <source>Lilla</source>
        <translation>Lilac</translation>
    </message>
    <message>
        <source>Lavanda</source>
        <translation>Lavender</translation>
    </message>
    <message>
        <source>Arancione</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Grigio</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Verde petrolio</source>
        <translation>Teal</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Uso: %1 [opzioni] [file...]</source>
        <translation>Usage: %1 [options] [file...]</translation>
    </message>
    <message>
        <source>Editor per l&apos;HTML scritto a mano.</source>
        <translation>An editor for hand-written HTML.</translation>
    </message>
    <message>
        <source>Opzioni:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Argomenti:</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>Se il programma è già aperto, i documenti si aprono nella sua finestra.</source>
        <translation>If the program is already open, the documents open in its window.</translation>
    </message>
    <message>
        <source>Un file il cui nome comincia con un trattino va dato dopo &quot;--&quot;.</source>
        <translation>A file whose name starts with a dash must be given after &quot;--&quot;.</translation>
    </message>
    <message>
        <source>Mostra questo aiuto ed esce.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Mostra la versione del programma ed esce.</source>
        <translation>Shows the program&apos;s version and exits.</translation>
    </message>
    <message>
        <source>%1: opzione sconosciuta: %2</source>
        <translation>%1: unknown option: %2</translation>
    </message>
    <message>
        <source>Le opzioni sono descritte da &quot;%1 --help&quot;.</source>
        <translation>The options are described by &quot;%1 --help&quot;.</translation>
    </message>
    <message>
        <source>I documenti da aprire.</source>
        <translation>The documents to open.</translation>
    </message>
    <message>
        <source>quillora: un nome di file di %1 caratteri nella riga di comando è stato ignorato (al massimo %2)</source>
        <translation>quillora: a file name of %1 characters on the command line was ignored (at most %2)</translation>
    </message>
    <message>
        <source>quillora: un nome di file di %1 caratteri ricevuti da un secondo avvio è stato ignorato (al massimo %2)</source>
        <translation>quillora: a file name of %1 characters received from a second start was ignored (at most %2)</translation>
    </message>
    <message>
        <source>quillora: %1 nomi di file nella riga di comando; quelli oltre i primi %2 sono stati ignorati</source>
        <translation>quillora: %1 file names on the command line; those after the first %2 were ignored</translation>
    </message>
    <message>
        <source>quillora: %1 nomi di file ricevuti da un secondo avvio; quelli oltre i primi %2 sono stati ignorati</source>
        <translation>quillora: %1 file names received from a second start; those after the first %2 were ignored</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Table Wizard</source>
        <translation>&amp;Table Wizard</translation>
    </message>
    <message>
        <source>Frame Wizard</source>
        <translation>&amp;Frame Wizard</translation>
    </message>
    <message>
        <source>Editor di liste</source>
        <translation>&amp;List Editor</translation>
    </message>
    <message>
        <source>Editor di commenti</source>
        <translation>&amp;Comment Editor</translation>
    </message>
    <message>
        <source>Javascript</source>
        <translation>&amp;Javascript</translation>
    </message>
    <message>
        <source>VB Script</source>
        <translation>&amp;VB Script</translation>
    </message>
    <message>
        <source>Editor di fogli di stile (CSS)</source>
        <translation>&amp;Style Sheet Editor (CSS)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Help on line</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>Scorciatoie via tastiera</source>
        <translation>&amp;Keyboard shortcuts</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Informazioni su...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Controlla HTML</source>
        <translation>C&amp;heck HTML</translation>
    </message>
    <message>
        <source>Immagine da file…</source>
        <translation>I&amp;mage from file…</translation>
    </message>
    <message>
        <source>Anteprima dal vivo</source>
        <translation>&amp;Live preview</translation>
    </message>
    <message>
        <source>Anteprima</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>Anteprima nel browser esterno</source>
        <translation>Preview in external &amp;browser</translation>
    </message>
    <message>
        <source>Internet Explorer</source>
        <translation>&amp;Internet Explorer</translation>
    </message>
    <message>
        <source>Netscape Navigator</source>
        <translation>&amp;Netscape Navigator</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Stampa codice HTML</source>
        <translation>Print HTML code</translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation>Print previe&amp;w</translation>
    </message>
    <message>
        <source>Esporta in PDF…</source>
        <translation>&amp;Export as PDF…</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Documenti recenti</source>
        <translation>&amp;Recent documents</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Seleziona tutto</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <source>Taglia</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Trova…</source>
        <translation>&amp;Find…</translation>
    </message>
    <message>
        <source>Trova successivo</source>
        <translation>Find &amp;next</translation>
    </message>
    <message>
        <source>Trova precedente</source>
        <translation>Find pre&amp;vious</translation>
    </message>
    <message>
        <source>Sostituisci…</source>
        <translation>R&amp;eplace…</translation>
    </message>
    <message>
        <source>Vai alla riga…</source>
        <translation>&amp;Go to line…</translation>
    </message>
    <message>
        <source>Nuovo documento HTML</source>
        <translation>&amp;New HTML document</translation>
    </message>
    <message>
        <source>Apri documento HTML</source>
        <translation>&amp;Open HTML document</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Salva documento</source>
        <translation>Save document</translation>
    </message>
    <message>
        <source>Salva con nome</source>
        <translation>Save &amp;as</translation>
    </message>
    <message>
        <source>Chiudi documento</source>
        <translation>&amp;Close document</translation>
    </message>
    <message>
        <source>Grassetto</source>
        <translation>&amp;Bold</translation>
    </message>
    <message>
        <source>Corsivo</source>
        <translation>&amp;Italic</translation>
    </message>
    <message>
        <source>Sottolineato</source>
        <translation>&amp;Underline</translation>
    </message>
    <message>
        <source>Testo centrato</source>
        <translation>&amp;Centred text</translation>
    </message>
    <message>
        <source>Paragrafo</source>
        <translation>&amp;Paragraph</translation>
    </message>
    <message>
        <source>Fine riga</source>
        <translation>&amp;Line break</translation>
    </message>
    <message>
        <source>Linea orizzontale</source>
        <translation>&amp;Horizontal line</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Inserisci</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Struttura della pagina</source>
        <translation>&amp;Outline of the page</translation>
    </message>
    <message>
        <source>Trova nei file…</source>
        <translation>Find in f&amp;iles…</translation>
    </message>
    <message>
        <source>Sostituisci nei file…</source>
        <translation>Replace in file&amp;s…</translation>
    </message>
    <message>
        <source>Controlla collegamenti</source>
        <translation>Check lin&amp;ks</translation>
    </message>
    <message>
        <source>Vai al tag corrispondente</source>
        <translation>&amp;Jump to the matching tag</translation>
    </message>
    <message>
        <source>Seleziona l&apos;elemento</source>
        <translation>Select the e&amp;lement</translation>
    </message>
    <message>
        <source>Visualizzazione</source>
        <translation>Vie&amp;w</translation>
    </message>
    <message>
        <source>A capo automatico</source>
        <translation>&amp;Word wrap</translation>
    </message>
    <message>
        <source>Piegatura del codice</source>
        <translation>Code &amp;folding</translation>
    </message>
    <message>
        <source>Piega/espandi</source>
        <translation>Fold/&amp;unfold</translation>
    </message>
    <message>
        <source>Espandi tutto</source>
        <translation>&amp;Expand all</translation>
    </message>
    <message>
        <source>Ingrandisci</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Rimpicciolisci</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>Grandezza normale</source>
        <translation>&amp;Normal size</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>For&amp;mat</translation>
    </message>
    <message>
        <source>Riapri con codifica…</source>
        <translation>&amp;Reopen with encoding…</translation>
    </message>
    <message>
        <source>Riapri i documenti all&apos;avvio</source>
        <translation>Reopen &amp;documents at start-up</translation>
    </message>
    <message>
        <source>Nuovo da modello…</source>
        <translation>New from &amp;template…</translation>
    </message>
    <message>
        <source>Documento successivo</source>
        <translation>Next docu&amp;ment</translation>
    </message>
    <message>
        <source>Documento precedente</source>
        <translation>Previous doc&amp;ument</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-&amp;8</translation>
    </message>
    <message>
        <source>UTF-8 con BOM</source>
        <translation>UTF-8 with &amp;BOM</translation>
    </message>
    <message>
        <source>Windows-1252 (Europa occidentale)</source>
        <translation>&amp;Windows-1252 (Western Europe)</translation>
    </message>
    <message>
        <source>UTF-16 LE</source>
        <translation>UTF-16 &amp;Little Endian</translation>
    </message>
    <message>
        <source>UTF-16 BE</source>
        <translation>UTF-16 Big &amp;Endian</translation>
    </message>
    <message>
        <source>Fine riga LF (Linux, macOS)</source>
        <translation>L&amp;F line breaks (Linux, macOS)</translation>
    </message>
    <message>
        <source>Fine riga CR LF (Windows)</source>
        <translation>&amp;CR LF line breaks (Windows)</translation>
    </message>
</context>
<context>
    <name>CommentEditorDialog</name>
    <message>
        <source>Editor di commenti</source>
        <translation>Comment Editor</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Testo del commento</source>
        <translation>Comment text</translation>
    </message>
</context>
<context>
    <name>DesktopBrowser</name>
    <message>
        <source>Impossibile avviare il browser web del desktop</source>
        <translation>Cannot start the desktop&apos;s web browser</translation>
    </message>
    <message>
        <source>Impossibile aprire la pagina: il desktop non ha un browser web predefinito</source>
        <translation>Cannot open the page: the desktop has no default web browser</translation>
    </message>
    <message>
        <source>Indicare il percorso di un browser nella finestra &quot;Browser esterno&quot; (Modifica, Opzioni, &quot;Percorso dei Browser&quot;).</source>
        <translation>Give the path of a browser in the &quot;External browser&quot; window (Edit, Options, &quot;Browser Paths&quot;).</translation>
    </message>
</context>
<context>
    <name>DocumentDialogs</name>
    <message>
        <source>Documenti HTML (*.htm )</source>
        <translation>HTML documents (*.htm )</translation>
    </message>
    <message>
        <source>Documenti HTML (*.html )</source>
        <translation>HTML documents (*.html )</translation>
    </message>
    <message>
        <source>Tutti i file(*.*)</source>
        <translation>All files(*.*)</translation>
    </message>
</context>
<context>
    <name>DocumentEditor</name>
    <message>
        <source>Righe molto lunghe: sono mostrate a capo dopo i tag (segno » nel margine). Questi a capo non fanno parte del testo e non vengono salvati.</source>
        <translation>Very long lines: they are shown broken after their tags (» in the margin). These breaks are not part of the text and are not saved.</translation>
    </message>
    <message>
        <source>Pagina molto grande: l&apos;a capo automatico riprende quando la pagina scende sotto i %1 MB.</source>
        <translation>Very large page: automatic line wrapping resumes when the page is below %1 MB again.</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>Il file è troppo grande: si possono aprire file fino a %1 MB.</source>
        <translation>The file is too large: files of up to %1 MB can be opened.</translation>
    </message>
</context>
<context>
    <name>DocumentPrinter</name>
    <message>
        <source>Pagina %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Impossibile creare un file temporaneo: %1</source>
        <translation>Cannot create a temporary file: %1</translation>
    </message>
    <message>
        <source>Impossibile comporre le pagine del documento.</source>
        <translation>Cannot lay out the pages of the document.</translation>
    </message>
</context>
<context>
    <name>DocumentSearch</name>
    <message>
        <source>Espressione regolare non valida: %1 (carattere %2)</source>
        <translation>Invalid regular expression: %1 (character %2)</translation>
    </message>
    <message>
        <source>L’espressione regolare è troppo complessa per questo testo: ricerca interrotta</source>
        <translation>The regular expression is too complex for this text: search stopped</translation>
    </message>
</context>
<context>
    <name>DocumentStatusBar</name>
    <message>
        <source>SOLA LETTURA</source>
        <translation>READ ONLY</translation>
    </message>
    <message>
        <source>Il file non si può sovrascrivere: salvarlo con un altro nome o in un&apos;altra cartella</source>
        <translation>The file cannot be overwritten: save it under another name or in another folder</translation>
    </message>
    <message>
        <source>Riga %1, colonna %2</source>
        <translation>Line %1, column %2</translation>
    </message>
    <message>
        <source>Codifica del documento</source>
        <translation>Encoding of the document</translation>
    </message>
    <message>
        <source>Fine riga del documento</source>
        <translation>Line breaks of the document</translation>
    </message>
</context>
<context>
    <name>EditorAccessible</name>
    <message>
        <source>Documento HTML</source>
        <translation>HTML document</translation>
    </message>
</context>
<context>
    <name>EditorOptions</name>
    <message>
        <source>Le scelte dell&apos;editor non si possono salvare in %1: %2</source>
        <translation>The choices of the editor cannot be saved in %1: %2</translation>
    </message>
</context>
<context>
    <name>ExternalPreview</name>
    <message>
        <source>Impossibile avviare il browser</source>
        <translation>Cannot start the browser</translation>
    </message>
    <message>
        <source>Impossibile creare il file dell&apos;anteprima:
la cartella dei file temporanei non è disponibile.</source>
        <translation>Cannot create the preview file:
the folder for temporary files is not available.</translation>
    </message>
    <message>
        <source>Impossibile creare il file dell&apos;anteprima</source>
        <translation>Cannot create the preview file</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file dell&apos;anteprima</source>
        <translation>Cannot write the preview file</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Troppi documenti già aperti, chiuderne qualcuno e riprovare</source>
        <translation>Too many documents already open: close some and try again</translation>
    </message>
    <message>
        <source>Impossibile aprire il file</source>
        <translation>Cannot open the file</translation>
    </message>
    <message>
        <source>Il file sembra binario. Aprirlo comunque?</source>
        <translation>The file looks binary. Open it anyway?</translation>
    </message>
    <message>
        <source>Il documento contiene caratteri che la codifica del file (Windows-1252) non può rappresentare.
Salvarlo in UTF-8?</source>
        <translation>The document contains characters that the file&apos;s encoding (Windows-1252) cannot represent.
Save it in UTF-8?</translation>
    </message>
    <message>
        <source>Impossibile salvare il file</source>
        <translation>Cannot save the file</translation>
    </message>
    <message>
        <source>Il documento %1 è stato modificato, si desidera salvarlo ?</source>
        <translation>The document %1 has been changed. Do you want to save it?</translation>
    </message>
    <message>
        <source>Il documento non si può salvare in %1: il carattere «%2» (U+%3) della riga %4 non esiste in questa codifica.

Non è stato scritto nulla. Scegliere un&apos;altra codifica in Modifica &gt; Formato, oppure togliere il carattere.</source>
        <translation>The document cannot be saved in %1: the character «%2» (U+%3) of line %4 does not exist in this encoding.

Nothing was written. Choose another encoding in Edit &gt; Format, or remove the character.</translation>
    </message>
    <message>
        <source>Il documento non ha ancora un file da rileggere: prima va salvato.</source>
        <translation>The document has no file to read again yet: save it first.</translation>
    </message>
    <message>
        <source>Il documento %1 ha modifiche non salvate, che andranno perse.
Rileggerlo dal file con la codifica %2?</source>
        <translation>The document %1 has unsaved changes, which will be lost.
Read it again from the file with the encoding %2?</translation>
    </message>
    <message>
        <source>Il file non si può leggere come %1: non è scritto in questa codifica.</source>
        <translation>The file cannot be read as %1: it is not written in this encoding.</translation>
    </message>
    <message>
        <source>Impossibile riaprire il file</source>
        <translation>Cannot reopen the file</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Errore sconosciuto.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>Errore di sistema: %1</source>
        <translation>System error: %1</translation>
    </message>
    <message>
        <source>Il disco è pieno: non c&apos;è spazio per il file.</source>
        <translation>The disk is full: there is no room for the file.</translation>
    </message>
    <message>
        <source>Lo spazio disco concesso all&apos;utente è esaurito.</source>
        <translation>The user&apos;s disk quota is used up.</translation>
    </message>
    <message>
        <source>Il file supera la dimensione massima consentita dal sistema.</source>
        <translation>The file is larger than the system allows.</translation>
    </message>
    <message>
        <source>Il disco è di sola lettura.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>Errore di lettura o scrittura sul disco.</source>
        <translation>A read or write error on the disk.</translation>
    </message>
    <message>
        <source>Il file non esiste.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Il percorso indica una cartella, non un file.</source>
        <translation>The path names a folder, not a file.</translation>
    </message>
    <message>
        <source>Permesso negato: non si hanno i diritti per leggere il file.</source>
        <translation>Permission denied: you may not read the file.</translation>
    </message>
    <message>
        <source>La cartella non esiste.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Il file è di sola lettura o non si hanno i diritti per scriverlo.</source>
        <translation>The file is read-only, or you may not write it.</translation>
    </message>
    <message>
        <source>Permesso negato: non si hanno i diritti per scrivere nella cartella.</source>
        <translation>Permission denied: you may not write in the folder.</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Il nome di questo file non è scritto in UTF-8</source>
        <translation>The name of this file is not written in UTF-8</translation>
    </message>
</context>
<context>
    <name>FilePane</name>
    <message>
        <source>Disco</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Cartelle</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Pagine HTML della cartella</source>
        <translation>HTML pages in the folder</translation>
    </message>
    <message>
        <source>Immagini della cartella</source>
        <translation>Images in the folder</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Testo da cercare</source>
        <translation>Text to find</translation>
    </message>
    <message>
        <source>Sostituisci con</source>
        <translation>Replace with</translation>
    </message>
    <message>
        <source>Maiuscole/minuscole</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Parola intera</source>
        <translation>Whole word</translation>
    </message>
    <message>
        <source>Espressione regolare</source>
        <translation>Regular expression</translation>
    </message>
    <message>
        <source>00000 di 00000 (ricominciato)</source>
        <comment>the widest count the bar shows</comment>
        <translation>00000 of 00000 (wrapped)</translation>
    </message>
    <message>
        <source>Trova successivo</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>Trova precedente</source>
        <translation>Find previous</translation>
    </message>
    <message>
        <source>Sostituisci</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Sostituisci tutto</source>
        <translation>Replace all</translation>
    </message>
    <message>
        <source>Chiudi (Esc)</source>
        <translation>Close (Esc)</translation>
    </message>
    <message>
        <source>Chiudi la ricerca</source>
        <translation>Close the search</translation>
    </message>
    <message>
        <source>Trova:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Sostituisci con:</source>
        <translation>Replace with:</translation>
    </message>
</context>
<context>
    <name>FindReplace</name>
    <message>
        <source>%1, nessuna sostituzione</source>
        <translation>%1, nothing replaced</translation>
    </message>
    <message>
        <source>1 sostituzione</source>
        <translation>1 replacement</translation>
    </message>
    <message>
        <source>%1 sostituzioni</source>
        <translation>%1 replacements</translation>
    </message>
    <message>
        <source>Nessuna corrispondenza</source>
        <translation>No matches</translation>
    </message>
    <message>
        <source>1 corrispondenza</source>
        <translation>1 match</translation>
    </message>
    <message>
        <source>%1 corrispondenze</source>
        <translation>%1 matches</translation>
    </message>
    <message>
        <source>%1 di %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source> (ricominciato da capo)</source>
        <translation> (wrapped around)</translation>
    </message>
</context>
<context>
    <name>FrameSizeWindow</name>
    <message>
        <source>Frame Wizard -Step 2-</source>
        <translation>Frame Wizard -Step 2-</translation>
    </message>
    <message>
        <source>Anteprima</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Avanti -&gt;</source>
        <translation>Next -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Indietro</source>
        <translation>&lt;- Back</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Riduci il primo frame</source>
        <translation>Shrink the first frame</translation>
    </message>
    <message>
        <source>Ingrandisci il primo frame</source>
        <translation>Enlarge the first frame</translation>
    </message>
    <message>
        <source>Riduci il secondo frame</source>
        <translation>Shrink the second frame</translation>
    </message>
    <message>
        <source>Ingrandisci il secondo frame</source>
        <translation>Enlarge the second frame</translation>
    </message>
    <message>
        <source>Larghezza del primo frame, in percentuale</source>
        <translation>Width of the first frame, in percent</translation>
    </message>
    <message>
        <source>Altezza del primo frame, in percentuale</source>
        <translation>Height of the first frame, in percent</translation>
    </message>
    <message>
        <source>Larghezza del secondo frame, in percentuale</source>
        <translation>Width of the second frame, in percent</translation>
    </message>
    <message>
        <source>Altezza del secondo frame, in percentuale</source>
        <translation>Height of the second frame, in percent</translation>
    </message>
</context>
<context>
    <name>FrameWizard</name>
    <message>
        <source>Scrolling = Sì</source>
        <translation>Scrolling = Yes</translation>
    </message>
    <message>
        <source>Scrolling = No</source>
        <translation>Scrolling = No</translation>
    </message>
    <message>
        <source>Scrolling = Automatico</source>
        <translation>Scrolling = Auto</translation>
    </message>
    <message>
        <source>Sorgente del 1° frame</source>
        <translation>Source of the 1st frame</translation>
    </message>
    <message>
        <source>Sorgente del 2° frame</source>
        <translation>Source of the 2nd frame</translation>
    </message>
    <message>
        <source>Nome da assegnare al 1° frame</source>
        <translation>Name for the 1st frame</translation>
    </message>
    <message>
        <source>Nome da assegnare al 2° frame</source>
        <translation>Name for the 2nd frame</translation>
    </message>
    <message>
        <source>Frame Wizard -Step 1-</source>
        <translation>Frame Wizard -Step 1-</translation>
    </message>
    <message>
        <source>Sorgenti</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Disposizione frame</source>
        <translation>Frame layout</translation>
    </message>
    <message>
        <source>Verticale</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Orizzontale</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Frame %1</translation>
    </message>
    <message>
        <source>Noresize</source>
        <translation>Noresize</translation>
    </message>
    <message>
        <source>Avanti -&gt;</source>
        <translation>Next -&gt;</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>GoToLineDialog</name>
    <message>
        <source>Vai alla riga</source>
        <translation>Go to line</translation>
    </message>
    <message>
        <source>Numero di riga (da 1 a %1):</source>
        <translation>Line number (1 to %1):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Impossibile avviare il browser per l&apos;help</source>
        <translation>Cannot start the browser for the help</translation>
    </message>
    <message>
        <source>Controllare il percorso di Internet Explorer in Modifica, Opzioni, &quot;Percorso dei Browser&quot;.</source>
        <translation>Check the path of Internet Explorer in Edit, Options, &quot;Browser Paths&quot;.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Guida di Quillora</source>
        <translation>Quillora Help</translation>
    </message>
    <message>
        <source>Indietro</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Torna alla pagina precedente della guida</source>
        <translation>Go back to the previous help page</translation>
    </message>
    <message>
        <source>Avanti</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Va alla pagina successiva della guida</source>
        <translation>Go to the next help page</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Chiudi la guida</source>
        <translation>Close the help</translation>
    </message>
    <message>
        <source>Impossibile aprire la guida</source>
        <translation>Cannot open the help</translation>
    </message>
    <message>
        <source>Il file della guida non esiste.</source>
        <translation>The help file does not exist.</translation>
    </message>
    <message>
        <source>Guida non disponibile:
%1

Per leggere la guida con un browser, indicarne il percorso nella finestra &quot;Browser esterno&quot; (Modifica, Opzioni, &quot;Percorso dei Browser&quot;).</source>
        <translation>Help not available:
%1

To read the help in a browser, give its path in the &quot;External browser&quot; window (Edit, Options, &quot;Browser Paths&quot;).</translation>
    </message>
</context>
<context>
    <name>HtmlCheckMessages</name>
    <message>
        <source>%1: l’ancora &quot;%2&quot; è già definita</source>
        <translation>%1 anchor &quot;%2&quot; already defined</translation>
    </message>
    <message>
        <source>l’entità &amp;apos; è definita solo in XML e XHTML</source>
        <translation>named entity &amp;apos; only defined in XML and XHTML</translation>
    </message>
    <message>
        <source>%1: l’attributo &quot;%2&quot; aveva il valore sbagliato &quot;%3&quot;, sostituito</source>
        <translation>%1 attribute &quot;%2&quot;, incorrect value &quot;%3&quot; replaced</translation>
    </message>
    <message>
        <source>%1: l’indirizzo contiene una barra rovesciata. Un errore di battitura?</source>
        <translation>%1 URI reference contains a backslash. Typo?</translation>
    </message>
    <message>
        <source>%1: l’attributo &quot;%2&quot; ha il valore non valido &quot;%3&quot;</source>
        <translation>%1 attribute &quot;%2&quot; has invalid value &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1: l’attributo &quot;%2&quot; aveva il valore non valido &quot;%3&quot;, sostituito</source>
        <translation>%1 attribute &quot;%2&quot; had invalid value &quot;%3&quot; and has been replaced</translation>
    </message>
    <message>
        <source>qui non sono ammessi &apos;&lt;&apos; + &apos;/&apos; + una lettera</source>
        <translation>&apos;&lt;&apos; + &apos;/&apos; + letter not allowed here</translation>
    </message>
    <message>
        <source>l’attributo summary dell’elemento %1 è obsoleto in HTML5</source>
        <translation>the summary attribute on the %1 element is obsolete in HTML5</translation>
    </message>
    <message>
        <source>surrogato basso U+%1 senza il surrogato alto che lo precede, sostituito con U+FFFD</source>
        <translation>trailing (low) surrogate U+%1 without a leading (high) one, replaced with U+FFFD</translation>
    </message>
    <message>
        <source>coppia di surrogati fuori intervallo U+%1:U+%2, sostituita con U+FFFD</source>
        <translation>out-of-range surrogate pair U+%1:U+%2, replaced with U+FFFD</translation>
    </message>
    <message>
        <source>surrogato alto U+%1 senza il surrogato basso che lo segue, sostituito con U+FFFD</source>
        <translation>leading (high) surrogate U+%1 without a trailing (low) one, replaced with U+FFFD</translation>
    </message>
    <message>
        <source>%1 non può essere annidato</source>
        <translation>%1 can&apos;t be nested</translation>
    </message>
    <message>
        <source>&lt;%1&gt; è forse da intendere come &lt;/%2&gt;</source>
        <translation>&lt;%1&gt; is probably intended as &lt;/%2&gt;</translation>
    </message>
    <message>
        <source>c’è del contenuto dopo la fine del body</source>
        <translation>content occurs after end of body</translation>
    </message>
    <message>
        <source>%1 inatteso, scartato</source>
        <translation>discarding unexpected %1</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE&gt; non è ammesso dopo gli elementi</source>
        <translation>&lt;!DOCTYPE&gt; isn&apos;t allowed after elements</translation>
    </message>
    <message>
        <source>elemento FRAMESET ripetuto</source>
        <translation>repeated FRAMESET element</translation>
    </message>
    <message>
        <source>l’elemento %1 non è vuoto o non è chiuso</source>
        <translation>%1 element not empty or not closed</translation>
    </message>
    <message>
        <source>l’elemento %1 non esiste in %2</source>
        <translation>%1 element not available in %2</translation>
    </message>
    <message>
        <source>la codifica indicata (%1) non è quella del testo (%2)</source>
        <translation>specified input encoding (%1) does not match actual input encoding (%2)</translation>
    </message>
    <message>
        <source>%1: indirizzo malformato, da codificare</source>
        <translation>%1 escaping malformed URI reference</translation>
    </message>
    <message>
        <source>%1: la barra rovesciata nell’indirizzo va scritta come barra</source>
        <translation>%1 converting backslash in URI to slash</translation>
    </message>
    <message>
        <source>c’è un tag &lt;style&gt; nel &lt;body&gt;</source>
        <translation>found &lt;style&gt; tag in &lt;body&gt;</translation>
    </message>
    <message>
        <source>%1: gli attributi id e name hanno valori diversi</source>
        <translation>%1 id and name attribute value mismatch</translation>
    </message>
    <message>
        <source>%1 non dovrebbe essere annidato</source>
        <translation>%1 shouldn&apos;t be nested</translation>
    </message>
    <message>
        <source>%1: caratteri non ammessi nell’indirizzo</source>
        <translation>%1 illegal characters found in URI</translation>
    </message>
    <message>
        <source>%1: indirizzo con caratteri non codificati come si deve</source>
        <translation>%1 improperly escaped URI reference</translation>
    </message>
    <message>
        <source>%1: aggiunto l’attributo &quot;%2&quot; con il valore &quot;%3&quot;</source>
        <translation>%1 inserting &quot;%2&quot; attribute using value &quot;%3&quot;</translation>
    </message>
    <message>
        <source>aggiunto un &lt;%1&gt; implicito</source>
        <translation>inserting implicit &lt;%1&gt;</translation>
    </message>
    <message>
        <source>%1: il nome di attributo &quot;%2&quot; (valore &quot;%3&quot;) non è valido</source>
        <translation>%1 attribute name &quot;%2&quot; (value=&quot;%3&quot;) is invalid</translation>
    </message>
    <message>
        <source>riferimento numerico a carattere non valido %2, sostituito</source>
        <translation>replacing invalid numeric character reference %2</translation>
    </message>
    <message>
        <source>riferimento numerico a carattere non valido %2, scartato</source>
        <translation>discarding invalid numeric character reference %2</translation>
    </message>
    <message>
        <source>codice di carattere non valido %2, sostituito</source>
        <translation>replacing invalid character code %2</translation>
    </message>
    <message>
        <source>codice di carattere non valido %2, scartato</source>
        <translation>discarding invalid character code %2</translation>
    </message>
    <message>
        <source>coppia di surrogati UTF-16 non valida (codice %2), sostituita</source>
        <translation>replacing invalid UTF-16 surrogate pair (char. code %2)</translation>
    </message>
    <message>
        <source>coppia di surrogati UTF-16 non valida (codice %2), scartata</source>
        <translation>discarding invalid UTF-16 surrogate pair (char. code %2)</translation>
    </message>
    <message>
        <source>byte UTF-8 non validi (codice %2), sostituiti</source>
        <translation>replacing invalid UTF-8 bytes (char. code %2)</translation>
    </message>
    <message>
        <source>byte UTF-8 non validi (codice %2), scartati</source>
        <translation>discarding invalid UTF-8 bytes (char. code %2)</translation>
    </message>
    <message>
        <source>%1: uniti i valori dell’attributo ripetuto &quot;%2&quot;</source>
        <translation>%1 joining values of repeated attribute &quot;%2&quot;</translation>
    </message>
    <message>
        <source>trattini vicini in un commento, sostituiti con &quot;=&quot;</source>
        <translation>adjacent hyphens in a comment replaced with &quot;=&quot;</translation>
    </message>
    <message>
        <source>scartato un possibile commento a cui manca un trattino</source>
        <translation>dropping a possible comment due to a missing hyphen</translation>
    </message>
    <message>
        <source>il documento finisce prima della fine del commento</source>
        <translation>the end of the document was reached before the end of the comment</translation>
    </message>
    <message>
        <source>trattini vicini dentro il commento</source>
        <translation>adjacent hyphens within the comment</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE&gt; malformato, scartato</source>
        <translation>discarding malformed &lt;!DOCTYPE&gt;</translation>
    </message>
    <message>
        <source>%1: l’attributo &quot;%2&quot; non è ammesso in %3</source>
        <translation>%1 attribute &quot;%2&quot; not allowed for %3</translation>
    </message>
    <message>
        <source>%1: l’attributo &quot;%2&quot; non ha valore</source>
        <translation>%1 attribute &quot;%2&quot; lacks value</translation>
    </message>
    <message>
        <source>%1 non ha l’attributo &quot;%2&quot;</source>
        <translation>%1 lacks &quot;%2&quot; attribute</translation>
    </message>
    <message>
        <source>manca la dichiarazione &lt;!DOCTYPE&gt;</source>
        <translation>missing &lt;!DOCTYPE&gt; declaration</translation>
    </message>
    <message>
        <source>manca &lt;/%1&gt; prima di %2</source>
        <translation>missing &lt;/%1&gt; before %2</translation>
    </message>
    <message>
        <source>manca &lt;/%1&gt;</source>
        <translation>missing &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>manca il tag di chiusura facoltativo &lt;/%1&gt;</source>
        <translation>missing optional end tag &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>%1 dovrebbe usare una mappa immagine lato client</source>
        <translation>%1 should use client-side image map</translation>
    </message>
    <message>
        <source>%1: a un attributo manca la virgoletta di chiusura</source>
        <translation>%1 attribute with missing trailing quote mark</translation>
    </message>
    <message>
        <source>il valore dell’attributo &quot;%1&quot; non è tra virgolette</source>
        <translation>value for attribute &quot;%1&quot; missing quote marks</translation>
    </message>
    <message>
        <source>l’entità &quot;%1&quot; non finisce con &apos;;&apos;</source>
        <translation>entity &quot;%1&quot; doesn&apos;t end in &apos;;&apos;</translation>
    </message>
    <message>
        <source>il riferimento numerico a carattere &quot;%1&quot; non finisce con &apos;;&apos;</source>
        <translation>numeric character reference &quot;%1&quot; doesn&apos;t end in &apos;;&apos;</translation>
    </message>
    <message>
        <source>manca &lt;%1&gt;</source>
        <translation>missing &lt;%1&gt;</translation>
    </message>
    <message>
        <source>manca l’elemento title</source>
        <translation>missing title element</translation>
    </message>
    <message>
        <source>tag &lt;style&gt; spostato nel &lt;head&gt;</source>
        <translation>moved &lt;style&gt; tag to &lt;head&gt;</translation>
    </message>
    <message>
        <source>enfasi annidata %1</source>
        <translation>nested emphasis %1</translation>
    </message>
    <message>
        <source>elementi q annidati, forse un errore di battitura</source>
        <translation>nested q elements, possible typo</translation>
    </message>
    <message>
        <source>%1: a capo nell’indirizzo, scartato</source>
        <translation>%1 discarding newline in URI reference</translation>
    </message>
    <message>
        <source>%1 non è dentro un elemento noframes</source>
        <translation>%1 not inside &apos;noframes&apos; element</translation>
    </message>
    <message>
        <source>%1 inatteso, sostituito con &lt;/%2&gt;</source>
        <translation>replacing unexpected %1 with &lt;/%2&gt;</translation>
    </message>
    <message>
        <source>elemento obsoleto %1, sostituito con %2</source>
        <translation>replacing obsolete element %1 with %2</translation>
    </message>
    <message>
        <source>%1: valore di attributo non standard &quot;%2&quot;</source>
        <translation>%1 proprietary attribute value &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: attributo non standard &quot;%2&quot;</source>
        <translation>%1 proprietary attribute &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 non è approvato dal W3C</source>
        <translation>%1 is not approved by W3C</translation>
    </message>
    <message>
        <source>l’elemento %1 non c’è più in HTML5</source>
        <translation>%1 element removed from HTML5</translation>
    </message>
    <message>
        <source>%1: scartato il valore &quot;%2&quot; dell’attributo ripetuto &quot;%3&quot;</source>
        <translation>%1 dropping value &quot;%2&quot; for repeated attribute &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 sostituito con %2</source>
        <translation>replacing %1 with %2</translation>
    </message>
    <message>
        <source>%1 inatteso, sostituito con %2</source>
        <translation>replacing unexpected %1 with %2</translation>
    </message>
    <message>
        <source>spazi prima della dichiarazione XML, tolti</source>
        <translation>removing whitespace preceding XML declaration</translation>
    </message>
    <message>
        <source>sembra che manchi una virgoletta nel valore di un attributo</source>
        <translation>suspected missing quote mark for attribute value</translation>
    </message>
    <message>
        <source>%1 non è ammesso negli elementi &lt;%2&gt;</source>
        <translation>%1 isn&apos;t allowed in &lt;%2&gt; elements</translation>
    </message>
    <message>
        <source>troppi elementi %1</source>
        <translation>too many %1 elements</translation>
    </message>
    <message>
        <source>troppi elementi %1 in &lt;%2&gt;</source>
        <translation>too many %1 elements in &lt;%2&gt;</translation>
    </message>
    <message>
        <source>%1 vuoto, scartato</source>
        <translation>trimming empty %1</translation>
    </message>
    <message>
        <source>&amp; non codificato: va scritto &amp;amp;</source>
        <translation>unescaped &amp; which should be written as &amp;amp;</translation>
    </message>
    <message>
        <source>fine del file inattesa %1</source>
        <translation>unexpected end of file %1</translation>
    </message>
    <message>
        <source>%1: il file finisce dentro gli attributi</source>
        <translation>%1 end of file while parsing attributes</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; inatteso</source>
        <translation>unexpected &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; inatteso in &lt;%2&gt;</source>
        <translation>unexpected &lt;/%1&gt; in &lt;%2&gt;</translation>
    </message>
    <message>
        <source>%1: &apos;=&apos; inatteso, ci vuole il nome di un attributo</source>
        <translation>%1 unexpected &apos;=&apos;, expected attribute name</translation>
    </message>
    <message>
        <source>%1: manca &apos;&gt;&apos; alla fine del tag</source>
        <translation>%1 missing &apos;&gt;&apos; for end of tag</translation>
    </message>
    <message>
        <source>%1: virgoletta inattesa o doppia</source>
        <translation>%1 unexpected or duplicate quote mark</translation>
    </message>
    <message>
        <source>%1 non è un elemento conosciuto</source>
        <translation>%1 is not recognized</translation>
    </message>
    <message>
        <source>&amp; non codificato o entità sconosciuta &quot;%1&quot;</source>
        <translation>unescaped &amp; or unknown entity &quot;%1&quot;</translation>
    </message>
    <message>
        <source>usato &lt;br&gt; al posto di %1</source>
        <translation>using &lt;br&gt; in place of %1</translation>
    </message>
    <message>
        <source>%1: spazi nell’indirizzo, scartati</source>
        <translation>%1 discarding whitespace in URI reference</translation>
    </message>
    <message>
        <source>Elementi annidati troppo in profondità (oltre %1 livelli): controllo non eseguito</source>
        <translation>Elements nested too deep (more than %1 levels): page not checked</translation>
    </message>
    <message>
        <source>Altre segnalazioni non sono mostrate: se ne mostrano al massimo %1.</source>
        <translation>Further findings are not shown: at most %1 are shown.</translation>
    </message>
    <message>
        <source>testo</source>
        <translation>plain text</translation>
    </message>
    <message>
        <source>dichiarazione XML</source>
        <translation>XML declaration</translation>
    </message>
    <message>
        <source>Avviso: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>Errore: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>HtmlCheckPane</name>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Risultati del controllo HTML</source>
        <translation>Results of the HTML check</translation>
    </message>
    <message>
        <source>Riga</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Colonna</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Messaggio</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Controllo dell’HTML in corso…</source>
        <translation>Checking the HTML…</translation>
    </message>
    <message>
        <source>Controllo annullato.</source>
        <translation>Check cancelled.</translation>
    </message>
    <message>
        <source>Nessun problema trovato.</source>
        <translation>No problems found.</translation>
    </message>
    <message>
        <source>1 segnalazione.</source>
        <translation>1 finding.</translation>
    </message>
    <message>
        <source>%1 segnalazioni.</source>
        <translation>%1 findings.</translation>
    </message>
</context>
<context>
    <name>HtmlChecker</name>
    <message>
        <source>Impossibile eseguire il controllo dell’HTML: il programma %1 non è installato (%2).</source>
        <translation>Cannot run the HTML check: the program %1 is not installed (%2).</translation>
    </message>
    <message>
        <source>Impossibile avviare il controllo dell’HTML (%1): %2</source>
        <translation>Cannot start the HTML check (%1): %2</translation>
    </message>
    <message>
        <source>Il controllo dell’HTML si è interrotto prima della fine.</source>
        <translation>The HTML check stopped before the end.</translation>
    </message>
</context>
<context>
    <name>ImageInsertion</name>
    <message>
        <source>Immagine da file</source>
        <translation>Image from file</translation>
    </message>
    <message>
        <source>Il file %1 non è un’immagine che si possa leggere.</source>
        <translation>The file %1 is not an image that can be read.</translation>
    </message>
</context>
<context>
    <name>JournalFolder</name>
    <message>
        <source>Un file occupa il suo posto o quello di una cartella che la contiene.</source>
        <translation>A file stands in its place, or in the place of a folder that holds it.</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1: %2</source>
        <translation>Cannot create the folder %1: %2</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1.</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>La cartella %1 è un collegamento simbolico: per sicurezza il programma non la usa.</source>
        <translation>The folder %1 is a symbolic link: for safety the program does not use it.</translation>
    </message>
    <message>
        <source>Impossibile aprire la cartella %1.</source>
        <translation>Cannot open the folder %1.</translation>
    </message>
    <message>
        <source>La cartella %1 appartiene a un altro utente: per sicurezza il programma non la usa.</source>
        <translation>The folder %1 belongs to another user: for safety the program does not use it.</translation>
    </message>
    <message>
        <source>Altri utenti possono scrivere nella cartella %1: per sicurezza il programma non la usa.</source>
        <translation>Other users can write in the folder %1: for safety the program does not use it.</translation>
    </message>
    <message>
        <source>Impossibile creare il file %1.</source>
        <translation>Cannot create the file %1.</translation>
    </message>
</context>
<context>
    <name>JournalKeeper</name>
    <message>
        <source>Impossibile tenere i file di recupero dei documenti non salvati. %1 Se il programma si fermasse all&apos;improvviso, le modifiche non salvate andrebbero perse: conviene salvare i documenti.</source>
        <translation>Cannot keep the recovery files of unsaved documents. %1 If the program stopped suddenly, unsaved changes would be lost: it is best to save the documents.</translation>
    </message>
    <message>
        <source>Impossibile scrivere i file di recupero dei documenti non salvati in %1. %2 Se il programma si fermasse all&apos;improvviso, le modifiche non salvate andrebbero perse: conviene salvare i documenti.</source>
        <translation>Cannot write the recovery files of unsaved documents in %1. %2 If the program stopped suddenly, unsaved changes would be lost: it is best to save the documents.</translation>
    </message>
</context>
<context>
    <name>LinkCheck</name>
    <message>
        <source>File mancante</source>
        <translation>Missing file</translation>
    </message>
    <message>
        <source>Ancora mancante</source>
        <translation>Missing anchor</translation>
    </message>
    <message>
        <source>Maiuscole/minuscole diverse</source>
        <translation>Different upper/lower case</translation>
    </message>
    <message>
        <source>Fuori dal sito</source>
        <translation>Outside the site</translation>
    </message>
    <message>
        <source>Esterno</source>
        <translation>External</translation>
    </message>
    <message>
        <source>è un percorso di un disco di Windows: fuori dal sito e da ogni server</source>
        <translation>is a path on a Windows drive: outside the site and every server</translation>
    </message>
    <message>
        <source>collegamento esterno (%1:), non controllato</source>
        <translation>external link (%1:), not checked</translation>
    </message>
    <message>
        <source>file su un altro computer, non controllato</source>
        <translation>file on another computer, not checked</translation>
    </message>
    <message>
        <source>collegamento esterno, non controllato</source>
        <translation>external link, not checked</translation>
    </message>
    <message>
        <source>relativo all’indirizzo esterno di BASE HREF, non controllato</source>
        <translation>relative to the external address of BASE HREF, not checked</translation>
    </message>
    <message>
        <source>porta a un file fuori dalla cartella del sito</source>
        <translation>leads to a file outside the site&apos;s folder</translation>
    </message>
    <message>
        <source>esce dalla cartella del sito</source>
        <translation>goes out of the site&apos;s folder</translation>
    </message>
    <message>
        <source>il file %1 non c’è</source>
        <translation>there is no file %1</translation>
    </message>
    <message>
        <source>sul disco si chiama %1: funziona su alcuni server, non su quelli Linux</source>
        <translation>on the disk it is called %1: that works on some servers, not on Linux ones</translation>
    </message>
    <message>
        <source>in %1 non c’è l’ancora %2</source>
        <translation>there is no anchor %2 in %1</translation>
    </message>
    <message>
        <source>è più grande di %1 MB</source>
        <translation>is larger than %1 MB</translation>
    </message>
    <message>
        <source>non è un file di testo</source>
        <translation>is not a text file</translation>
    </message>
</context>
<context>
    <name>LinkCheckPane</name>
    <message>
        <source>Controlla collegamenti</source>
        <translation>Check links</translation>
    </message>
    <message>
        <source>Cartella del sito</source>
        <translation>Site&apos;s folder</translation>
    </message>
    <message>
        <source>Sfoglia…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>Scegli la cartella del sito</source>
        <translation>Choose the site&apos;s folder</translation>
    </message>
    <message>
        <source>Controlla</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Avanzamento del controllo</source>
        <translation>Progress of the check</translation>
    </message>
    <message>
        <source>Collegamenti da controllare</source>
        <translation>Links to check</translation>
    </message>
    <message>
        <source>File / riga</source>
        <translation>File / line</translation>
    </message>
    <message>
        <source>Collegamento</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Problema</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Cartella:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Controllo in corso… %1 file controllati.</source>
        <translation>Checking… %1 files checked.</translation>
    </message>
    <message>
        <source>Controllo in corso…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>Controllo annullato.</source>
        <translation>Check cancelled.</translation>
    </message>
    <message>
        <source>Non controllato: %1</source>
        <translation>Not checked: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Riga %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>%1 collegamenti esterni elencati, non controllati.</source>
        <translation>%1 external links listed, not checked.</translation>
    </message>
    <message>
        <source>%1 file non controllati.</source>
        <translation>%1 files not checked.</translation>
    </message>
    <message>
        <source>Nessun collegamento da correggere</source>
        <translation>No links to fix</translation>
    </message>
    <message>
        <source>Un collegamento da correggere</source>
        <translation>One link to fix</translation>
    </message>
    <message>
        <source>%1 collegamenti da correggere</source>
        <translation>%1 links to fix</translation>
    </message>
    <message>
        <source>un file</source>
        <translation>one file</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 files</translation>
    </message>
    <message>
        <source>un collegamento</source>
        <translation>one link</translation>
    </message>
    <message>
        <source>%1 collegamenti</source>
        <translation>%1 links</translation>
    </message>
    <message>
        <source>%1: %2 e %3 controllati.</source>
        <translation>%1: %2 and %3 checked.</translation>
    </message>
    <message>
        <source>Un collegamento esterno elencato, non controllato.</source>
        <translation>One external link listed, not checked.</translation>
    </message>
    <message>
        <source>Un file non controllato.</source>
        <translation>One file not checked.</translation>
    </message>
</context>
<context>
    <name>LinkChecker</name>
    <message>
        <source>La cartella “%1” non esiste.</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
</context>
<context>
    <name>ListEditor</name>
    <message>
        <source>Editor di liste</source>
        <translation>List Editor</translation>
    </message>
    <message>
        <source>Numero di voci</source>
        <translation>Number of items</translation>
    </message>
    <message>
        <source>Tipo di lista</source>
        <translation>Kind of list</translation>
    </message>
    <message>
        <source>Ordinata</source>
        <translation>Ordered</translation>
    </message>
    <message>
        <source>Disrdinata</source>
        <translation>Unordered</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Una voce in meno</source>
        <translation>One item fewer</translation>
    </message>
    <message>
        <source>Una voce in più</source>
        <translation>One item more</translation>
    </message>
    <message>
        <source>Voce %1</source>
        <translation>Item %1</translation>
    </message>
</context>
<context>
    <name>LivePreview</name>
    <message>
        <source>Pagina troppo grande per l&apos;anteprima dal vivo: si vede il file salvato, aggiornato a ogni salvataggio.</source>
        <translation>Page too large for the live preview: the saved file is shown, refreshed at every save.</translation>
    </message>
    <message>
        <source>Pagina troppo grande per l&apos;anteprima dal vivo: salvarla per vederla.</source>
        <translation>Page too large for the live preview: save it to see it.</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Documento e modifica</source>
        <translation>Document and editing</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Impossibile aprire il file</source>
        <translation>Cannot open the file</translation>
    </message>
    <message>
        <source>Il nome del file non è scritto in UTF-8: rinominarlo per aprirlo.</source>
        <translation>The name of the file is not written in UTF-8: rename it to open it.</translation>
    </message>
</context>
<context>
    <name>NavigationToolBar</name>
    <message>
        <source>Indietro</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Avanti</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Termina</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Pagina iniziale</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>Cerca</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Navigazione</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Ricomincia ad editare</source>
        <translation>Resume editing</translation>
    </message>
    <message>
        <source>Torna a modificare il documento</source>
        <translation>Go back to editing the document</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Percorso dei Browser</source>
        <translation>Browser Paths</translation>
    </message>
    <message>
        <source>Aiuti alla scrittura</source>
        <translation>Writing aids</translation>
    </message>
    <message>
        <source>Scelta del font</source>
        <translation>Choose the font</translation>
    </message>
    <message>
        <source>Scelta della dimensione del font</source>
        <translation>Choose the font size</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Anteprima di %1 di grandezza %2</source>
        <translation>Preview of %1 at size %2</translation>
    </message>
    <message>
        <source>La dimensione del font deve essere un numero positivo di punti, per esempio 8.</source>
        <translation>The font size must be a positive number of points, for example 8.</translation>
    </message>
</context>
<context>
    <name>OutlineCommand</name>
    <message>
        <source>Struttura della pagina</source>
        <translation>Outline of the page</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Chiudi la struttura della pagina</source>
        <translation>Close the outline of the page</translation>
    </message>
    <message>
        <source>La pagina supera %1 MB: la sua struttura non viene mostrata.</source>
        <translation>The page is larger than %1 MB: its outline is not shown.</translation>
    </message>
</context>
<context>
    <name>OutlinePane</name>
    <message>
        <source>Struttura della pagina</source>
        <translation>Outline of the page</translation>
    </message>
    <message>
        <source>Titoli e ancore della pagina</source>
        <translation>The page&apos;s headings and anchors</translation>
    </message>
    <message>
        <source>Riga %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>%1 (senza testo)</source>
        <translation>%1 (no text)</translation>
    </message>
    <message>
        <source>La pagina non ha titoli né elementi con un ID.</source>
        <translation>The page has no headings and no elements with an ID.</translation>
    </message>
</context>
<context>
    <name>OutsideChanges</name>
    <message>
        <source>Il file %1 non si può leggere: non si può sapere se un altro programma lo abbia modificato dopo l&apos;apertura.

%2

Salvarlo comunque, sostituendolo?</source>
        <translation>The file %1 cannot be read: there is no knowing whether another program has changed it since it was opened.

%2

Save it anyway, replacing it?</translation>
    </message>
    <message>
        <source>Il file %1 è stato modificato da un altro programma dopo l&apos;apertura. Sovrascriverlo?</source>
        <translation>The file %1 has been changed by another program since it was opened. Overwrite it?</translation>
    </message>
    <message>
        <source>Il file %1 è stato cancellato o spostato da un altro programma. «Salva» lo scrive di nuovo.</source>
        <translation>The file %1 has been deleted or moved by another program. “Save” writes it again.</translation>
    </message>
    <message>
        <source>Il file %1 non si può più leggere.

%2</source>
        <translation>The file %1 can no longer be read.

%2</translation>
    </message>
    <message>
        <source>Il file %1 è stato modificato da un altro programma. Ricaricarlo?</source>
        <translation>The file %1 has been changed by another program. Reload it?</translation>
    </message>
    <message>
        <source>Impossibile aprire il file</source>
        <translation>Cannot open the file</translation>
    </message>
</context>
<context>
    <name>OutsideFiles</name>
    <message>
        <source>Impossibile aprire il file</source>
        <translation>Cannot open the file</translation>
    </message>
    <message numerus="yes">
        <source>Impossibile aprire %n file:
</source>
        <translation>
            <numerusform>Cannot open %n file:
</numerusform>
            <numerusform>Cannot open %n files:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>e altri %n.</source>
        <translation>
            <numerusform>and %n more.</numerusform>
            <numerusform>and %n more.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageDialogs</name>
    <message>
        <source>La pagina apre un messaggio dopo l&apos;altro: i suoi altri messaggi non vengono mostrati.</source>
        <translation>The page opens one message after another: its further messages are not shown.</translation>
    </message>
    <message>
        <source>Blocca altri messaggi di questa pagina</source>
        <translation>Block further messages from this page</translation>
    </message>
    <message>
        <source>Gli altri messaggi di questa pagina sono bloccati.</source>
        <translation>Further messages from this page are blocked.</translation>
    </message>
</context>
<context>
    <name>PageFormat</name>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 con BOM</source>
        <translation>UTF-8 with BOM</translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <translation>Windows-1252</translation>
    </message>
    <message>
        <source>UTF-16 LE</source>
        <translation>UTF-16 Little Endian</translation>
    </message>
    <message>
        <source>UTF-16 BE</source>
        <translation>UTF-16 Big Endian</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>LF</translation>
    </message>
    <message>
        <source>CR LF</source>
        <translation>CR LF</translation>
    </message>
    <message>
        <source>CR</source>
        <translation>CR</translation>
    </message>
</context>
<context>
    <name>PageFormatCommands</name>
    <message>
        <source>Riapri con codifica</source>
        <translation>Reopen with encoding</translation>
    </message>
    <message>
        <source>Rileggere il file %1 con la codifica:</source>
        <translation>Read the file %1 again with the encoding:</translation>
    </message>
</context>
<context>
    <name>PageTemplates</name>
    <message>
        <source>Permesso negato: non si hanno i diritti per leggere la cartella.</source>
        <translation>Permission denied: you have no rights to read the folder.</translation>
    </message>
    <message>
        <source>Il percorso indica un file, non una cartella.</source>
        <translation>The path names a file, not a folder.</translation>
    </message>
    <message>
        <source>Errore di sistema: %1</source>
        <translation>System error: %1</translation>
    </message>
    <message>
        <source>Pagina HTML5 vuota</source>
        <translation>Empty HTML5 page</translation>
    </message>
</context>
<context>
    <name>PreviewCommands</name>
    <message>
        <source>devi prima salvare il documento</source>
        <translation>you must save the document first</translation>
    </message>
</context>
<context>
    <name>PreviewPage</name>
    <message>
        <source>il processo che mostra la pagina si è chiuso.</source>
        <translation>the process showing the page has closed.</translation>
    </message>
    <message>
        <source>il processo che mostra la pagina è terminato con errore (codice %1).</source>
        <translation>the process showing the page ended with an error (code %1).</translation>
    </message>
    <message>
        <source>il processo che mostra la pagina si è arrestato in modo anomalo.</source>
        <translation>the process showing the page crashed.</translation>
    </message>
    <message>
        <source>il processo che mostra la pagina è stato interrotto dal sistema.</source>
        <translation>the process showing the page was killed by the system.</translation>
    </message>
    <message>
        <source>il processo che mostra la pagina è terminato.</source>
        <translation>the process showing the page has ended.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Anteprima di stampa - %1</source>
        <translation>Print preview - %1</translation>
    </message>
    <message>
        <source>documento</source>
        <comment>the name of a PDF file of a page without a file</comment>
        <translation>document</translation>
    </message>
    <message>
        <source>Esporta in PDF</source>
        <translation>Export as PDF</translation>
    </message>
    <message>
        <source>Documenti PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Impossibile esportare il documento in PDF</source>
        <translation>Cannot export the document as PDF</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Nessuna stampante disponibile</source>
        <translation>No printer available</translation>
    </message>
    <message>
        <source>Impossibile stampare il documento.</source>
        <translation>Cannot print the document.</translation>
    </message>
</context>
<context>
    <name>Quillora</name>
    <message>
        <source>Nuovo documento</source>
        <translation>New document</translation>
    </message>
</context>
<context>
    <name>RecentFilesMenu</name>
    <message>
        <source>(nessun documento)</source>
        <translation>(no documents)</translation>
    </message>
    <message>
        <source>Svuota l&apos;elenco</source>
        <translation>&amp;Clear the list</translation>
    </message>
    <message>
        <source>Il file
%1
non esiste più ed è stato tolto dai documenti recenti.</source>
        <translation>The file
%1
no longer exists and has been taken off the recent documents.</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Recupero documenti</source>
        <translation>Document recovery</translation>
    </message>
    <message>
        <source>Il programma non è stato chiuso normalmente. Questi documenti non salvati possono essere recuperati:</source>
        <translation>The program was not closed normally. These unsaved documents can be recovered:</translation>
    </message>
    <message>
        <source>Documenti da recuperare</source>
        <translation>Documents to recover</translation>
    </message>
    <message>
        <source>Recupera</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>Scarta</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>%1
ultima modifica: %2, %3</source>
        <translation>%1
last changed: %2, %3</translation>
    </message>
    <message>
        <source>Il file di recupero è danneggiato: si recupera il testo fino all&apos;ultima modifica leggibile.</source>
        <translation>The recovery file is damaged: the text is recovered up to the last readable change.</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>Impossibile leggere un file di recupero di un documento non salvato: non contiene un testo da recuperare. Il file si trova in:
%1</source>
        <translation>Cannot read a recovery file of an unsaved document: it holds no text to recover. The file is in:
%1</translation>
    </message>
    <message>
        <source>Impossibile leggere %1 file di recupero di documenti non salvati: non contengono un testo da recuperare. I file si trovano in:
%2</source>
        <translation>Cannot read %1 recovery files of unsaved documents: they hold no text to recover. The files are in:
%2</translation>
    </message>
    <message>
        <source>Il file è stato cambiato dopo l&apos;interruzione: si recupera il documento com&apos;era, con le modifiche non salvate.</source>
        <translation>The file was changed after the interruption: the document is recovered as it was, with its unsaved changes.</translation>
    </message>
    <message>
        <source>Il file non esiste più: si recupera il documento com&apos;era, con le modifiche non salvate.</source>
        <translation>The file no longer exists: the document is recovered as it was, with its unsaved changes.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>un dispositivo a caratteri</source>
        <translation>a character device</translation>
    </message>
    <message>
        <source>un dispositivo a blocchi</source>
        <translation>a block device</translation>
    </message>
    <message>
        <source>una pipe con nome (FIFO)</source>
        <translation>a named pipe (FIFO)</translation>
    </message>
    <message>
        <source>un socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>un file speciale</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>Il percorso indica una cartella, non un file.</source>
        <translation>The path names a folder, not a file.</translation>
    </message>
    <message>
        <source>Non è un file normale: è un collegamento simbolico a %1 (%2).</source>
        <translation>Not a regular file: it is a symbolic link to %1 (%2).</translation>
    </message>
    <message>
        <source>Non è un file normale: è %1.</source>
        <translation>Not a regular file: it is %1.</translation>
    </message>
</context>
<context>
    <name>ScintillaView</name>
    <message>
        <source>Annulla</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Taglia</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Seleziona tutto</source>
        <translation>Select a&amp;ll</translation>
    </message>
</context>
<context>
    <name>ScriptEditorDialog</name>
    <message>
        <source>Tutti i file(*.*)</source>
        <translation>All files(*.*)</translation>
    </message>
    <message>
        <source>JavaScripts (*.js)</source>
        <translation>JavaScripts (*.js)</translation>
    </message>
    <message>
        <source>Editor di Java Script</source>
        <translation>Java Script Editor</translation>
    </message>
    <message>
        <source>Editor di VBscript</source>
        <translation>VBscript Editor</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Impossibile salvare il file</source>
        <translation>Cannot save the file</translation>
    </message>
    <message>
        <source>Testo dello script</source>
        <translation>Script text</translation>
    </message>
</context>
<context>
    <name>SessionCommands</name>
    <message>
        <source>Questo documento, aperto all&apos;ultima chiusura, non esiste più e non è stato riaperto:
</source>
        <translation>This document, open when the program last ended, no longer exists and was not opened again:
</translation>
    </message>
    <message>
        <source>Questi documenti, aperti all&apos;ultima chiusura, non esistono più e non sono stati riaperti:
</source>
        <translation>These documents, open when the program last ended, no longer exist and were not opened again:
</translation>
    </message>
    <message numerus="yes">
        <source>e altri %n.</source>
        <translation>
            <numerusform>and %n more.</numerusform>
            <numerusform>and %n more.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsFiles</name>
    <message>
        <source>Impossibile salvare le impostazioni</source>
        <translation>Cannot save the settings</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>quillora: richiesta di un secondo avvio incompleta: %1 nomi annunciati, %2 letti</source>
        <translation>quillora: incomplete request from a second start: %1 names announced, %2 read</translation>
    </message>
    <message>
        <source>quillora: una richiesta di %1 byte da un secondo avvio è stata ignorata (al massimo %2)</source>
        <translation>quillora: a request of %1 bytes from a second start was ignored (at most %2)</translation>
    </message>
</context>
<context>
    <name>SiteCommands</name>
    <message>
        <source>Risultati sul sito</source>
        <translation>Results for the site</translation>
    </message>
    <message>
        <source>Trova nei file</source>
        <translation>Find in files</translation>
    </message>
    <message>
        <source>Controlla collegamenti</source>
        <translation>Check links</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Chiudi i risultati sul sito</source>
        <translation>Close the results for the site</translation>
    </message>
    <message>
        <source>Sostituisci nei file</source>
        <translation>Replace in files</translation>
    </message>
    <message>
        <source>È in corso una sostituzione nei file. Uscendo ora, i file non ancora scritti restano come sono.

Uscire comunque?</source>
        <translation>Files are still being replaced. If you quit now, the files not written yet stay as they are.

Quit anyway?</translation>
    </message>
</context>
<context>
    <name>SiteReplace</name>
    <message>
        <source>è cambiato dopo la ricerca: non è stato toccato. Cercare di nuovo.</source>
        <translation>has changed since the search: it was left untouched. Search again.</translation>
    </message>
    <message>
        <source>la pagina aperta è cambiata dopo la ricerca: non è stata toccata. Cercare di nuovo.</source>
        <translation>the open page has changed since the search: it was left untouched. Search again.</translation>
    </message>
    <message>
        <source>il testo sostituito ha caratteri che la codifica del file (%1) non può scrivere: il file non è stato toccato.</source>
        <translation>the replacement has characters that the file&apos;s encoding (%1) cannot write: the file was left untouched.</translation>
    </message>
    <message>
        <source>Nessuna occorrenza sostituita.</source>
        <translation>No occurrence replaced.</translation>
    </message>
    <message>
        <source>Un’occorrenza sostituita in un file.</source>
        <translation>One occurrence replaced in one file.</translation>
    </message>
    <message>
        <source>%1 occorrenze sostituite in un file.</source>
        <translation>%1 occurrences replaced in one file.</translation>
    </message>
    <message>
        <source>%1 occorrenze sostituite in %2 file.</source>
        <translation>%1 occurrences replaced in %2 files.</translation>
    </message>
    <message>
        <source>Un file non è stato cambiato:</source>
        <translation>One file was not changed:</translation>
    </message>
    <message>
        <source>%1 file non sono stati cambiati:</source>
        <translation>%1 files were not changed:</translation>
    </message>
    <message>
        <source>UTF-8 con BOM</source>
        <translation>UTF-8 with BOM</translation>
    </message>
    <message>
        <source>%1: il file non è stato toccato.</source>
        <translation>%1: the file was left untouched.</translation>
    </message>
    <message>
        <source>Sostituzione interrotta: un file non è stato toccato.</source>
        <translation>Replacing stopped: one file was left untouched.</translation>
    </message>
    <message>
        <source>Sostituzione interrotta: %1 file non sono stati toccati.</source>
        <translation>Replacing stopped: %1 files were left untouched.</translation>
    </message>
</context>
<context>
    <name>SiteSearch</name>
    <message>
        <source>è più grande di %1 MB</source>
        <translation>is larger than %1 MB</translation>
    </message>
    <message>
        <source>non è un file di testo</source>
        <translation>is not a text file</translation>
    </message>
</context>
<context>
    <name>SiteSearchPane</name>
    <message>
        <source>Trova nei file</source>
        <translation>Find in files</translation>
    </message>
    <message>
        <source>Testo da cercare</source>
        <translation>Text to find</translation>
    </message>
    <message>
        <source>Sostituisci con</source>
        <translation>Replace with</translation>
    </message>
    <message>
        <source>Cartella</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Tipi di file</source>
        <translation>File types</translation>
    </message>
    <message>
        <source>I nomi dei file in cui cercare, separati da spazi (per esempio *.htm *.html)</source>
        <translation>The names of the files to search, separated by spaces (for example *.htm *.html)</translation>
    </message>
    <message>
        <source>Maiuscole/minuscole</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Parola intera</source>
        <translation>Whole word</translation>
    </message>
    <message>
        <source>Espressione regolare</source>
        <translation>Regular expression</translation>
    </message>
    <message>
        <source>Cerca</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sostituisci</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Sostituisce le occorrenze scelte</source>
        <translation>Replaces the chosen occurrences</translation>
    </message>
    <message>
        <source>Sfoglia…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>Scegli la cartella</source>
        <translation>Choose the folder</translation>
    </message>
    <message>
        <source>Avanzamento della ricerca</source>
        <translation>Progress of the search</translation>
    </message>
    <message>
        <source>Risultati della ricerca nei file</source>
        <translation>Results of the search in files</translation>
    </message>
    <message>
        <source>File / riga</source>
        <translation>File / line</translation>
    </message>
    <message>
        <source>Testo</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Trova:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Sostituisci con:</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>Cartella:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Files:</translation>
    </message>
    <message>
        <source>Sostituisci nei file</source>
        <translation>Replace in files</translation>
    </message>
    <message>
        <source>Cartella in cui cercare</source>
        <translation>Folder to search in</translation>
    </message>
    <message>
        <source>Ricerca in corso…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>Ricerca annullata: %1 occorrenze in %2 file trovate fin qui.</source>
        <translation>Search cancelled: %1 occurrences in %2 files found so far.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>pagina aperta nel programma</source>
        <translation>page open in the program</translation>
    </message>
    <message>
        <source>Riga %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>Ricerca in corso… %1 file esaminati, %2 saltati.</source>
        <translation>Searching… %1 files searched, %2 skipped.</translation>
    </message>
    <message>
        <source>Ricerca in corso… %1 file esaminati.</source>
        <translation>Searching… %1 files searched.</translation>
    </message>
    <message>
        <source>%1 non di testo</source>
        <translation>%1 not text</translation>
    </message>
    <message>
        <source>%1 più grandi di %2 MB</source>
        <translation>%1 larger than %2 MB</translation>
    </message>
    <message>
        <source>%1 illeggibili</source>
        <translation>%1 unreadable</translation>
    </message>
    <message>
        <source>File saltati: %1 (%2).</source>
        <translation>Files skipped: %1 (%2).</translation>
    </message>
    <message>
        <source>File saltati (%1)</source>
        <translation>Files skipped (%1)</translation>
    </message>
    <message>
        <source>La ricerca si è fermata a %1 occorrenze.</source>
        <translation>The search stopped at %1 occurrences.</translation>
    </message>
    <message>
        <source>Sostituzione in corso… %1 file scritti su %2.</source>
        <translation>Replacing… %1 of %2 files written.</translation>
    </message>
    <message>
        <source>%1 in un file.</source>
        <translation>%1 in one file.</translation>
    </message>
    <message>
        <source>%1 in %2 file.</source>
        <translation>%1 in %2 files.</translation>
    </message>
    <message>
        <source>Quel file non sarà cambiato.</source>
        <translation>That file will not be changed.</translation>
    </message>
    <message>
        <source>Quei file non saranno cambiati.</source>
        <translation>Those files will not be changed.</translation>
    </message>
    <message>
        <source>Sostituzione in corso…</source>
        <translation>Replacing…</translation>
    </message>
    <message>
        <source>Ricerca annullata: un’occorrenza trovata fin qui.</source>
        <translation>Search cancelled: one match found so far.</translation>
    </message>
    <message>
        <source>un file esaminato</source>
        <translation>one file searched</translation>
    </message>
    <message>
        <source>%1 file esaminati</source>
        <translation>%1 files searched</translation>
    </message>
    <message>
        <source>Nessuna occorrenza in %1.</source>
        <translation>No matches in %1.</translation>
    </message>
    <message>
        <source>Un’occorrenza in un file (%1).</source>
        <translation>One match in one file (%1).</translation>
    </message>
    <message>
        <source>%1 occorrenze in un file (%2).</source>
        <translation>%1 matches in one file (%2).</translation>
    </message>
    <message>
        <source>%1 occorrenze in %2 file (%3).</source>
        <translation>%1 matches in %2 files (%3).</translation>
    </message>
    <message>
        <source>1 più grande di %1 MB</source>
        <translation>1 larger than %1 MB</translation>
    </message>
    <message>
        <source>1 illeggibile</source>
        <translation>1 unreadable</translation>
    </message>
</context>
<context>
    <name>SiteSearcher</name>
    <message>
        <source>Scrivere il testo da cercare.</source>
        <translation>Type the text to find.</translation>
    </message>
    <message>
        <source>La cartella “%1” non esiste.</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
</context>
<context>
    <name>SpellUnderline</name>
    <message>
        <source>(nessun suggerimento)</source>
        <translation>(no suggestions)</translation>
    </message>
    <message>
        <source>Aggiungi al dizionario</source>
        <translation>&amp;Add to dictionary</translation>
    </message>
</context>
<context>
    <name>Speller</name>
    <message>
        <source>Il dizionario personale %1 non si può scrivere: %2</source>
        <translation>The personal dictionary %1 cannot be written: %2</translation>
    </message>
</context>
<context>
    <name>StartupSession</name>
    <message>
        <source>Impossibile salvare le impostazioni in %1: %2</source>
        <translation>Cannot save the settings in %1: %2</translation>
    </message>
    <message>
        <source>errore di scrittura</source>
        <translation>write error</translation>
    </message>
</context>
<context>
    <name>StyleSheetEditor</name>
    <message>
        <source>Editor di fogli di stile</source>
        <translation>Style Sheet Editor</translation>
    </message>
    <message>
        <source>Generale</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Scelta del font</source>
        <translation>Choose the font</translation>
    </message>
    <message>
        <source>Scelta della dimensione del font</source>
        <translation>Choose the font size</translation>
    </message>
    <message>
        <source>Peso del font</source>
        <translation>Font weight</translation>
    </message>
    <message>
        <source>Normale</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Grassetto</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Corsivo</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Allineamento</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Centrato</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>A sinistra</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>A destra</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Spaziatura dei caratteri</source>
        <translation>Character spacing</translation>
    </message>
    <message>
        <source>Sfondo</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bianco</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Nero</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Ciano</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Rosso</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Giallo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blu</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Marrone</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>Arancione</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Grigio</source>
        <translation>Grey</translation>
    </message>
</context>
<context>
    <name>TableWizard</name>
    <message>
        <source>Bianco</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Nero</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Ciano</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Rosso</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Giallo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blu</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Marrone</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>Arancione</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Grigio</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Trasparente</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Table Wizard</source>
        <translation>Table Wizard</translation>
    </message>
    <message>
        <source>Colonne</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Righe</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Colore di sfondo</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Colore dei bordi</source>
        <translation>Border colour</translation>
    </message>
    <message>
        <source>Spessore del bordo</source>
        <translation>Border width</translation>
    </message>
    <message>
        <source>Ampiezza delle celle</source>
        <translation>Cell width</translation>
    </message>
    <message>
        <source>Distanza fra le celle</source>
        <translation>Space between cells</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Meno colonne</source>
        <translation>Fewer columns</translation>
    </message>
    <message>
        <source>Più colonne</source>
        <translation>More columns</translation>
    </message>
    <message>
        <source>Meno righe</source>
        <translation>Fewer rows</translation>
    </message>
    <message>
        <source>Più righe</source>
        <translation>More rows</translation>
    </message>
    <message>
        <source>Riga %1, cella %2</source>
        <translation>Row %1, cell %2</translation>
    </message>
</context>
<context>
    <name>TagToolBar</name>
    <message>
        <source>Editor di Java Script</source>
        <translation>Java Script &amp;Editor</translation>
    </message>
    <message>
        <source>Solo tag</source>
        <translation>&amp;Tag only</translation>
    </message>
    <message>
        <source>Editor di VBscript</source>
        <translation>VBscript &amp;Editor</translation>
    </message>
    <message>
        <source>Immagine di sfondo</source>
        <translation>Background image</translation>
    </message>
    <message>
        <source>Colore di sfondo</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Inserisci Suono</source>
        <translation>Insert sound</translation>
    </message>
    <message>
        <source>Nuovo paragrafo</source>
        <translation>New paragraph</translation>
    </message>
    <message>
        <source>Inserisci collegamento ipertestuale</source>
        <translation>Insert hyperlink</translation>
    </message>
    <message>
        <source>Inserisci immagine</source>
        <translation>Insert image</translation>
    </message>
    <message>
        <source>Torna a capo</source>
        <translation>Line break</translation>
    </message>
    <message>
        <source>Linea orizzontale</source>
        <translation>Horizontal line</translation>
    </message>
    <message>
        <source>Testo scorrevole</source>
        <translation>Scrolling text</translation>
    </message>
    <message>
        <source>Centra</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Paragrafo allineato a sinistra</source>
        <translation>Left-aligned paragraph</translation>
    </message>
    <message>
        <source>Paragrafo allineato a destra</source>
        <translation>Right-aligned paragraph</translation>
    </message>
    <message>
        <source>Lista numerata</source>
        <translation>Numbered list</translation>
    </message>
    <message>
        <source>Lista puntata</source>
        <translation>Bulleted list</translation>
    </message>
    <message>
        <source>Inserisci voce di lista</source>
        <translation>Insert list item</translation>
    </message>
    <message>
        <source>Header 1</source>
        <translation>Heading 1</translation>
    </message>
    <message>
        <source>Header 2</source>
        <translation>Heading 2</translation>
    </message>
    <message>
        <source>Header 3</source>
        <translation>Heading 3</translation>
    </message>
    <message>
        <source>Header 4</source>
        <translation>Heading 4</translation>
    </message>
    <message>
        <source>Header 5</source>
        <translation>Heading 5</translation>
    </message>
    <message>
        <source>Header 6</source>
        <translation>Heading 6</translation>
    </message>
    <message>
        <source>Carattere corsivo</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Carattere grassetto</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Carattere monospaziato</source>
        <translation>Monospaced</translation>
    </message>
    <message>
        <source>Carattere sottolineato</source>
        <translation>Underlined</translation>
    </message>
    <message>
        <source>Paragrafo preformattato</source>
        <translation>Preformatted paragraph</translation>
    </message>
    <message>
        <source>Colore del testo</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>Inserisci tabella</source>
        <translation>Insert table</translation>
    </message>
    <message>
        <source>Colore di sfondo della tabella</source>
        <translation>Table background colour</translation>
    </message>
    <message>
        <source>Nuova fila</source>
        <translation>New row</translation>
    </message>
    <message>
        <source>Nuova cella</source>
        <translation>New cell</translation>
    </message>
    <message>
        <source>Ampiezza della cella</source>
        <translation>Cell spacing</translation>
    </message>
    <message>
        <source>Ampiezza degli spazi tra le celle</source>
        <translation>Cell padding</translation>
    </message>
    <message>
        <source>Documento con frame</source>
        <translation>Frameset document</translation>
    </message>
    <message>
        <source>Percorso del frame</source>
        <translation>Frame source</translation>
    </message>
    <message>
        <source>Inserisci JavaScript</source>
        <translation>Insert JavaScript</translation>
    </message>
    <message>
        <source>Inserisci script Visual Basic</source>
        <translation>Insert Visual Basic script</translation>
    </message>
    <message>
        <source>Inserisci stringa di testo</source>
        <translation>Insert text field</translation>
    </message>
    <message>
        <source>Inserisci lista</source>
        <translation>Insert list box</translation>
    </message>
    <message>
        <source>Inserisci pulsante di opzione</source>
        <translation>Insert radio button</translation>
    </message>
    <message>
        <source>Inserisci bottone reset</source>
        <translation>Insert reset button</translation>
    </message>
    <message>
        <source>Inserisci bottone invia</source>
        <translation>Insert submit button</translation>
    </message>
    <message>
        <source>Inserisci modulo</source>
        <translation>Insert form</translation>
    </message>
    <message>
        <source>Inserisci menu a tendina</source>
        <translation>Insert drop-down list</translation>
    </message>
    <message>
        <source>Inserisci riquadro di testo</source>
        <translation>Insert text area</translation>
    </message>
    <message>
        <source>Inserisci casella con segno di spunta</source>
        <translation>Insert check box</translation>
    </message>
    <message>
        <source>Pagina e paragrafo</source>
        <translation>Page and paragraph</translation>
    </message>
    <message>
        <source>Testo, tabelle, frame e script</source>
        <translation>Text, tables, frames and scripts</translation>
    </message>
    <message>
        <source>Moduli</source>
        <translation>Forms</translation>
    </message>
</context>
<context>
    <name>TemplateCommands</name>
    <message>
        <source>Nuovo da modello</source>
        <translation>New from template</translation>
    </message>
    <message>
        <source>Modelli</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>La pagina del programma</source>
        <translation>The program&apos;s page</translation>
    </message>
    <message>
        <source>&amp;Modello della nuova pagina:</source>
        <translation>&amp;Template of the new page:</translation>
    </message>
    <message>
        <source>I propri modelli sono i file .htm e .html della cartella %1</source>
        <translation>Your own templates are the .htm and .html files of the folder %1</translation>
    </message>
    <message>
        <source>I modelli propri non si possono leggere dalla cartella</source>
        <translation>Your own templates cannot be read from the folder</translation>
    </message>
    <message>
        <source>Impossibile leggere il modello</source>
        <translation>Cannot read the template</translation>
    </message>
</context>
<context>
    <name>WebEngineModule</name>
    <message>
        <source>il modulo del motore web non si carica (%1).</source>
        <translation>the web engine&apos;s module does not load (%1).</translation>
    </message>
    <message>
        <source>il modulo del motore web non è installato (%1).</source>
        <translation>the web engine&apos;s module is not installed (%1).</translation>
    </message>
    <message>
        <source>il programma %1 del motore web non è installato (%2).</source>
        <translation>the web engine&apos;s program %1 is not installed (%2).</translation>
    </message>
    <message>
        <source>Anteprima non disponibile:
%1</source>
        <translation>Preview not available:
%1</translation>
    </message>
</context>
<context>
    <name>WritingAids</name>
    <message>
        <source>Le scelte degli aiuti alla scrittura non si possono salvare in %1: %2</source>
        <translation>The choices of the writing aids cannot be saved in %1: %2</translation>
    </message>
    <message>
        <source>errore di scrittura</source>
        <translation>write error</translation>
    </message>
</context>
<context>
    <name>WritingAidsDialog</name>
    <message>
        <source>Chiudi i tag automaticamente</source>
        <translation>Close tags automatically</translation>
    </message>
    <message>
        <source>Suggerisci tag, attributi ed entità</source>
        <translation>Suggest tags, attributes and entities</translation>
    </message>
    <message>
        <source>Evidenzia i tag corrispondenti</source>
        <translation>Highlight matching tags</translation>
    </message>
    <message>
        <source>Controllo ortografico (italiano)</source>
        <translation>Spelling check (Italian)</translation>
    </message>
    <message>
        <source>Aiuti alla scrittura</source>
        <translation>Writing aids</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Mantieni il rientro andando a capo</source>
        <translation>Keep the indentation on a new line</translation>
    </message>
    <message>
        <source>Tabulazioni</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>Larghezza della tabulazione, in colonne:</source>
        <translation>Width of a tab, in columns:</translation>
    </message>
    <message>
        <source>Rientra con tabulazioni invece che con spazi</source>
        <translation>Indent with tabs rather than spaces</translation>
    </message>
</context>
</TS>
