# Bends the pitch of a spoken line, in place, leaving its timing and its vowels as they are.
# The lift holds at `lead`, climbs to `accent` across the accented vowel's first part, and
# glides from there to `final`.

form Intone
    sentence Path
    real Vowel_start_s
    real Vowel_end_s
    real Lead_semitones
    real Accent_semitones
    real Final_semitones
endform

sound = Read from file: path$
manipulation = To Manipulation: 0.005, 110, 300
pitch = Extract pitch tier
points = Get number of points
last_s = Get time from index: points

climb_s = vowel_start_s - 0.04
peak_s = min (vowel_start_s + 0.45 * (vowel_end_s - vowel_start_s), last_s - 0.01)
Formula: "self * 2 ^ ((lead_semitones
    ... + (accent_semitones - lead_semitones) * max (0, min (1, (x - climb_s) / (peak_s - climb_s)))
    ... + (final_semitones - accent_semitones) * max (0, (x - peak_s) / (last_s - peak_s))) / 12)"

selectObject: manipulation, pitch
Replace pitch tier
selectObject: manipulation
Get resynthesis (overlap-add)
Save as WAV file: path$
