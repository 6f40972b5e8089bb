;;; Festival's side of the voice; speech.py loads this and calls `speak`.

(voice_cmu_us_slt_arctic_hts)

;; With the dictionary's hard "t" these are heard as their teens, and with its short first vowel
;; "eighty" is heard as "ninety".
(lex.add.entry '("forty" nil (((f ao r) 1) ((d iy) 0))))
(lex.add.entry '("fifty" nil (((f ih f) 1) ((d iy) 0))))
(lex.add.entry '("eighty" nil (((ey iy) 1) ((d iy) 0))))

;; In a last syllable the voice lets the "i" of "six" sag towards "e"; so the "s" is given its own.
;; six.py does the rest.
(lex.add.entry '("six" nil (((s ih k) 1) ((s) 0))))

;; These two come out clearer with the consonant closing the first syllable.
(lex.add.entry '("awesome" nil (((ao s) 1) ((ah m) 0))))
(lex.add.entry '("ready" nil (((r eh d) 1) ((iy) 0))))

(define (print_if_vowel segment)
  (if (string-equal (item.feat segment "ph_vc") "+")
      (format t "%s %s %d %f %f\n"
              (item.feat segment "R:SylStructure.parent.parent.name")
              (item.name segment)
              (item.feat segment "R:SylStructure.parent.stress")
              (item.feat segment "segment_start")
              (item.feat segment "end"))))

(define (speak text pace path)
  "Saves TEXT, spoken at PACE, and prints each vowel's word, phone, stress, start and end."
  (set! hts_engine_params (cons (list "-r" pace) hts_engine_params))
  (let ((utterance (utt.synth (eval (list 'Utterance 'Text text)))))
    (utt.save.wave utterance path 'riff)
    (mapcar print_if_vowel (utt.relation.items utterance 'Segment))))
