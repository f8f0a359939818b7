#!/usr/bin/env bash
# Makes every sound the game plays into ASSETS_DIR: the six spoken praise
# clips, the effects and the looping background tune. Everything is
# synthesised from scratch with espeak-ng and sox and encoded with lame, so
# the output is byte-identical on every run (sox -R seeds its noise and
# dither; lame writes no ID3 tag and no dates).
#
#   bash art/sound/make_sounds.sh assets
set -euo pipefail

OUT=${1:?usage: make_sounds.sh ASSETS_DIR}
mkdir -p "$OUT"

need=()
command -v espeak-ng >/dev/null || need+=(espeak-ng)
command -v sox >/dev/null || need+=(sox)
command -v lame >/dev/null || need+=(lame)
# Not needed to make the files, but lets `sox FILE.mp3 -n stat` check them.
dpkg -s libsox-fmt-mp3 >/dev/null 2>&1 || need+=(libsox-fmt-mp3)
if ((${#need[@]})); then
  echo "make_sounds: installing ${need[*]}"
  apt-get install -y "${need[@]}" >/dev/null || { apt-get update >/dev/null && apt-get install -y "${need[@]}" >/dev/null; }
fi

RATE=44100
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# -R: repeatable noise and dither; -D: no dither at all on our 16-bit files.
# SOX_VERBOSE=2 shows sox's clipping warnings while tuning levels.
SOX=(sox -R -D -V${SOX_VERBOSE:-1})
GEN=("${SOX[@]}" -r "$RATE" -c 1 -n -r "$RATE" -c 1 -b 16)

# Encode a wav into an mp3 in OUT with fixed settings. Constant bit rate keeps
# the decoded length predictable, which matters for the looping tune.
enc() { # wav name kbps
  lame --quiet --noreplaygain -m m -q 2 --cbr -b "${3:-96}" "$1" "$OUT/$2"
}

# Semitones from A4 for a note name like C5, F#4 or Bb3 (what sox synth's %n wants).
declare -A PC=([C]=0 [D]=2 [E]=4 [F]=5 [G]=7 [A]=9 [B]=11)
semi() {
  local name=$1 letter=${1:0:1} rest=${1:1} acc=0
  if [[ $rest == \#* ]]; then acc=1; rest=${rest:1}; elif [[ $rest == b* ]]; then acc=-1; rest=${rest:1}; fi
  [[ -n ${PC[$letter]:-} && $rest =~ ^[0-9]$ ]] || { echo "make_sounds: bad note $name" >&2; exit 1; }
  echo $((PC[$letter] + acc + (rest + 1) * 12 - 69))
}

# A file of exactly N samples of silence.
silence() { "${GEN[@]}" "$1" trim 0 "$2"s; }

# Put a sound at sample offset OFF inside a clip of exactly LEN samples.
at() { # in out off len
  local have tail
  have=$(soxi -s "$1")
  tail=$(($4 - $3 - have))
  if ((tail >= 0)); then
    "${SOX[@]}" "$1" "$2" pad "$3"s "$tail"s
  else
    "${SOX[@]}" "$1" "$2" pad "$3"s trim 0 "$4"s
  fi
}

# Mix files with their relative weights, mixw out w1 f1 w2 f2 ...; the
# weights are scaled to sum to 1 so the mix cannot clip, then the result is
# normalised to -1 dB.
mixw() {
  local out=$1 args=() ws=() fs=() sum
  shift
  while (($#)); do ws+=("$1"); fs+=("$2"); shift 2; done
  sum=$(printf '%s\n' "${ws[@]}" | awk '{ s += $1 } END { print s }')
  for i in "${!ws[@]}"; do args+=(-v "$(awk -v w="${ws[$i]}" -v s="$sum" 'BEGIN { printf "%.6f", w / s }')" "${fs[$i]}"); done
  if ((${#fs[@]} == 1)); then "${SOX[@]}" "${args[@]}" "$out" gain -n -1; else "${SOX[@]}" -m "${args[@]}" "$out" gain -n -1; fi
}

# ---- praise voice clips -----------------------------------------------------

# A bright, young voice: espeak-ng's "Annie" variant pitched high, sped up a
# little, lifted a few semitones more by sox and given extra treble and a touch
# of room so it sounds friendly rather than robotic.
say() { # text out [pitch]
  espeak-ng -v en-us+Annie -p "${3:-88}" -s 150 -a 180 -w "$TMP/say_raw.wav" "$1"
  "${SOX[@]}" "$TMP/say_raw.wav" -r "$RATE" -b 16 "$2" \
    gain -9 rate "$RATE" pitch 300 highpass 180 treble +6 3500 equalizer 2500 1q +3 \
    reverb 18 50 40 silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse \
    fade t 0.01 reverse fade t 0.08 reverse pad 0.03 0.05 gain -n -2
}

praise=("Great!" "Yummy!" "Well done!" "Wow!" "Super!" "Delicious!")
for i in "${!praise[@]}"; do
  say "${praise[$i]}" "$TMP/vocal.wav"
  enc "$TMP/vocal.wav" "Appri_vocal_$((i + 1)).mp3" 96
done

# ---- effects ---------------------------------------------------------------

# Tap: a short round "pop", a falling triangle blip with a tiny bright tick.
"${GEN[@]}" "$TMP/tap_a.wav" synth 0.09 triangle 1500:650 fade q 0.002 0.09 0.075
"${GEN[@]}" "$TMP/tap_b.wav" synth 0.02 sine 3200 fade q 0.001 0.02 0.018
mixw "$TMP/tap.wav" 0.65 "$TMP/tap_a.wav" 0.25 "$TMP/tap_b.wav"
"${SOX[@]}" "$TMP/tap.wav" "$TMP/tap_n.wav" gain -n -2 pad 0 0.02
enc "$TMP/tap_n.wav" "tap button.mp3" 96

# Bell-like note: a sine with its octave, quick attack and long soft decay.
bell() { # note dur out
  local s
  s=$(semi "$1")
  "${GEN[@]}" "$3" synth "$2" sine %"$s" synth "$2" sine mix %$((s + 12)) fade q 0.003 "$2" "$(awk -v d="$2" 'BEGIN { print d * 0.9 }')"
}

# Sparkle: a quick run of high bell notes going up, with a little echo.
notes=(E6 G6 C7 E7 G7 C8)
parts=()
for k in "${!notes[@]}"; do
  bell "${notes[$k]}" 0.35 "$TMP/sp_n.wav"
  at "$TMP/sp_n.wav" "$TMP/sp_$k.wav" $((k * 3528)) 44100
  parts+=(0.5 "$TMP/sp_$k.wav")
done
mixw "$TMP/sparkle.wav" "${parts[@]}"
"${SOX[@]}" "$TMP/sparkle.wav" "$TMP/sparkle_n.wav" echo 0.8 0.6 90 0.35 gain -n -2 fade t 0.002 reverse fade t 0.15 reverse
enc "$TMP/sparkle_n.wav" "particle_sparkle.mp3" 96

# Big stars: a wide major chord of bells over a rising shimmer.
parts=()
k=0
for nt in C5 G5 C6 E6 G6 C7; do
  bell "$nt" 1.4 "$TMP/bs_n.wav"
  at "$TMP/bs_n.wav" "$TMP/bs_$k.wav" $((k * 1764)) 70560
  parts+=(0.35 "$TMP/bs_$k.wav")
  k=$((k + 1))
done
"${GEN[@]}" "$TMP/bs_sh.wav" synth 1.2 sine 1800:5200 tremolo 18 80 fade q 0.05 1.2 0.6
at "$TMP/bs_sh.wav" "$TMP/bs_shp.wav" 0 70560
parts+=(0.12 "$TMP/bs_shp.wav")
mixw "$TMP/bigstars.wav" "${parts[@]}"
"${SOX[@]}" "$TMP/bigstars.wav" "$TMP/bigstars_n.wav" pad 0 0.4 gain -4 reverb 30 gain -n -2 fade t 0.002 reverse fade t 0.3 reverse
enc "$TMP/bigstars_n.wav" "bigstars.mp3" 96

# Category change: an upward swish and a bright two-note "ding-ding".
"${GEN[@]}" "$TMP/cc_sw.wav" synth 0.22 sine 350:1400 fade q 0.02 0.22 0.08
bell E6 0.3 "$TMP/cc_d1.wav"
bell A6 0.45 "$TMP/cc_d2.wav"
at "$TMP/cc_sw.wav" "$TMP/cc_a.wav" 0 33075
at "$TMP/cc_d1.wav" "$TMP/cc_b.wav" 8820 33075
at "$TMP/cc_d2.wav" "$TMP/cc_c.wav" 13230 33075
mixw "$TMP/cc.wav" 0.4 "$TMP/cc_a.wav" 0.5 "$TMP/cc_b.wav" 0.5 "$TMP/cc_c.wav"
"${SOX[@]}" "$TMP/cc.wav" "$TMP/cc_n.wav" gain -n -2 fade t 0.002 reverse fade t 0.12 reverse
enc "$TMP/cc_n.wav" "category_change3.mp3" 96

# Cheer: a little crowd of children shouting "yay" at slightly different
# pitches and moments, with hand claps and a short fanfare under them.
LEN=88200 # 2 s
parts=()
k=0
for pv in "99 0" "80 2200" "92 4400" "70 1100" "86 3300"; do
  read -r p off <<<"$pv"
  espeak-ng -v en-us+Annie -p "$p" -s 120 -a 170 -w "$TMP/ch_raw.wav" "Yaaay!"
  "${SOX[@]}" "$TMP/ch_raw.wav" -r "$RATE" -b 16 "$TMP/ch_v.wav" gain -8 rate "$RATE" pitch $((200 + k * 60)) treble +5
  at "$TMP/ch_v.wav" "$TMP/ch_$k.wav" "$off" "$LEN"
  parts+=(0.3 "$TMP/ch_$k.wav")
  k=$((k + 1))
done
# Claps: short band-passed noise bursts at loosely spaced moments.
for off in 2000 7500 12100 17800 22400 26900 31800 36200 41500 45900 51300 56000 61700 66100; do
  "${GEN[@]}" "$TMP/clap.wav" synth 0.05 noise gain -6 bandpass 1500 1.2q fade q 0.001 0.05 0.045
  at "$TMP/clap.wav" "$TMP/cl_$off.wav" "$off" "$LEN"
  parts+=(0.25 "$TMP/cl_$off.wav")
done
k=0
for nt in C5 E5 G5 C6; do
  s=$(semi "$nt")
  "${GEN[@]}" "$TMP/cf.wav" synth 0.5 square %"$s" gain -6 lowpass 2500 fade q 0.005 0.5 0.3
  at "$TMP/cf.wav" "$TMP/cf_$k.wav" $((k * 4410)) "$LEN"
  parts+=(0.1 "$TMP/cf_$k.wav")
  k=$((k + 1))
done
mixw "$TMP/cheer.wav" "${parts[@]}"
"${SOX[@]}" "$TMP/cheer.wav" "$TMP/cheer_n.wav" pad 0 0.3 gain -4 reverb 25 gain -n -1 fade t 0.005 reverse fade t 0.5 reverse
enc "$TMP/cheer_n.wav" "cheer.mp3" 96

# Soap: squelchy bubbles, rising blips over a soft low squish. Under 0.5 s so
# that the sponge's sound timer never cuts it short.
LEN=19845 # 0.45 s
parts=()
"${GEN[@]}" "$TMP/sq.wav" synth 0.4 brownnoise gain -6 lowpass 900 tremolo 9 70 fade q 0.03 0.4 0.2
at "$TMP/sq.wav" "$TMP/sq_p.wav" 0 "$LEN"
parts+=(0.5 "$TMP/sq_p.wav")
for bo in "380:900 0.05 0" "520:1300 0.04 3300" "300:760 0.06 6600" "600:1500 0.035 10400" "440:1100 0.05 13900"; do
  read -r sw d off <<<"$bo"
  "${GEN[@]}" "$TMP/bb.wav" synth "$d" sine "$sw" fade q 0.002 "$d" 0.02
  at "$TMP/bb.wav" "$TMP/bb_$off.wav" "$off" "$LEN"
  parts+=(0.45 "$TMP/bb_$off.wav")
done
mixw "$TMP/soap.wav" "${parts[@]}"
"${SOX[@]}" "$TMP/soap.wav" "$TMP/soap_n.wav" gain -n -2 fade t 0.005 reverse fade t 0.06 reverse
enc "$TMP/soap_n.wav" "soap.mp3" 96

# Shower: a burst of running water, band-limited pink noise with a gentle
# wobble; 0.75 s, the length of the pipe's sound timer.
"${GEN[@]}" "$TMP/sh.wav" synth 0.75 pinknoise gain -6 highpass 700 lowpass 7000 tremolo 13 25 fade q 0.06 0.75 0.2
"${SOX[@]}" "$TMP/sh.wav" "$TMP/sh_n.wav" gain -n -3
enc "$TMP/sh_n.wav" "shower.mp3" 96

# Title: a "ta-da" jingle, a quick rising arpeggio landing on a bright chord
# with a sparkle on top.
LEN=79380 # 1.8 s
parts=()
k=0
for nt in G4 C5 E5 G5; do
  s=$(semi "$nt")
  "${GEN[@]}" "$TMP/tn.wav" synth 0.16 pluck %"$s" synth 0.16 sine mix %"$s" fade q 0.003 0.16 0.06
  at "$TMP/tn.wav" "$TMP/tn_$k.wav" $((k * 5512)) "$LEN"
  parts+=(0.45 "$TMP/tn_$k.wav")
  k=$((k + 1))
done
for nt in C5 E5 G5 C6; do
  s=$(semi "$nt")
  "${GEN[@]}" "$TMP/tc.wav" synth 1.3 square %"$s" synth 1.3 sine mix %"$s" gain -6 lowpass 3000 fade q 0.01 1.3 0.9
  at "$TMP/tc.wav" "$TMP/tc_$nt.wav" 22050 "$LEN"
  parts+=(0.16 "$TMP/tc_$nt.wav")
done
bell C7 1.0 "$TMP/ts.wav"
at "$TMP/ts.wav" "$TMP/ts_p.wav" 24255 "$LEN"
parts+=(0.25 "$TMP/ts_p.wav")
"${GEN[@]}" "$TMP/tk.wav" synth 0.18 sine 160:50 fade q 0.002 0.18 0.15
at "$TMP/tk.wav" "$TMP/tk_p.wav" 22050 "$LEN"
parts+=(0.5 "$TMP/tk_p.wav")
mixw "$TMP/title.wav" "${parts[@]}"
"${SOX[@]}" "$TMP/title.wav" "$TMP/title_n.wav" pad 0 0.3 gain -4 reverb 20 gain -n -1 fade t 0.003 reverse fade t 0.4 reverse
enc "$TMP/title_n.wav" "title.mp3" 96

# ---- background tune -------------------------------------------------------

# 16 bars of 4/4 at 120 beats a minute in C major: 32 s, every part an exact
# number of samples long (an eighth note is 11025 samples), so the loop
# point falls exactly on a bar line. Each note fades in and out over a few
# milliseconds and the mix starts and ends at silence, so the loop is clickless.
EIGHTH=11025
BAR=$((8 * EIGHTH))
BARS=16

chords=(C G Am F C G F C F G Em Am F G C G7)
# Melody, one bar per line, NOTE:eighths (r is a rest).
melody=(
  "E5:2 G5:2 E5:1 D5:1 C5:2"
  "D5:2 G4:2 B4:2 D5:2"
  "C5:2 E5:2 A5:3 G5:1"
  "F5:2 E5:1 D5:1 C5:2 A4:2"
  "E5:2 G5:2 C6:2 G5:2"
  "B5:2 A5:1 G5:1 D5:4"
  "F5:2 A5:2 G5:1 F5:1 E5:1 D5:1"
  "C5:4 r:2 G4:2"
  "A4:2 C5:2 F5:2 A5:2"
  "G5:2 F5:1 E5:1 D5:2 B4:2"
  "E5:2 G5:2 B5:2 G5:2"
  "A5:3 G5:1 E5:2 C5:2"
  "F5:1 G5:1 A5:2 F5:2 C5:2"
  "D5:1 E5:1 F5:2 D5:2 B4:2"
  "C5:2 E5:2 G5:2 E5:2"
  "D5:2 F5:1 E5:1 D5:2 B4:2"
)
declare -A BASS=([C]="C3 G2" [G]="G2 D3" [Am]="A2 E3" [F]="F2 C3" [Em]="E2 B2" [G7]="G2 F2")
declare -A TRIAD=([C]="C4 E4 G4" [G]="B3 D4 G4" [Am]="A3 C4 E4" [F]="A3 C4 F4" [Em]="B3 E4 G4" [G7]="B3 F4 G4")

# One melody note: a plucked tone with a soft sine underneath.
lead() { # note samples out
  local s
  s=$(semi "$1")
  "${GEN[@]}" "$3" synth "$2"s pluck %"$s" synth "$2"s sine mix %"$s" \
    fade q 0.004 "$2"s 0.05
}

# Melody track.
files=()
i=0
for bar in "${melody[@]}"; do
  total=0
  for ev in $bar; do
    nt=${ev%%:*}
    len=$((${ev##*:} * EIGHTH))
    total=$((total + len))
    f="$TMP/m_$i.wav"
    if [[ $nt == r ]]; then silence "$f" "$len"; else lead "$nt" "$len" "$f"; fi
    files+=("$f")
    i=$((i + 1))
  done
  ((total == BAR)) || { echo "make_sounds: a melody bar is $total samples, not $BAR" >&2; exit 1; }
done
((${#melody[@]} == BARS)) || { echo "make_sounds: melody has ${#melody[@]} bars" >&2; exit 1; }
"${SOX[@]}" "${files[@]}" "$TMP/melody.wav"

# Bass: root and fifth on the beats, round triangle tone.
files=()
i=0
for c in "${chords[@]}"; do
  read -r r f <<<"${BASS[$c]}"
  for nt in "$r" "$f" "$r" "$f"; do
    s=$(semi "$nt")
    "${GEN[@]}" "$TMP/b_$i.wav" synth $((2 * EIGHTH))s triangle %"$s" gain -6 lowpass 900 \
      fade q 0.005 $((2 * EIGHTH))s 0.12
    files+=("$TMP/b_$i.wav")
    i=$((i + 1))
  done
done
"${SOX[@]}" "${files[@]}" "$TMP/bass.wav"

# Chords: soft stabs on beats 2 and 4, one bar file per chord.
declare -A CHORD_BAR=()
files=()
for c in "${chords[@]}"; do
  if [[ -z ${CHORD_BAR[$c]:-} ]]; then
    parts=()
    for nt in ${TRIAD[$c]}; do
      s=$(semi "$nt")
      "${GEN[@]}" "$TMP/st.wav" synth 0.22 sine %"$s" synth 0.22 triangle mix %$((s + 12)) fade q 0.005 0.22 0.15
      for beat in 1 3; do
        at "$TMP/st.wav" "$TMP/st_${c}_${nt}_$beat.wav" $((beat * 2 * EIGHTH)) "$BAR"
        parts+=(0.33 "$TMP/st_${c}_${nt}_$beat.wav")
      done
    done
    mixw "$TMP/chord_$c.wav" "${parts[@]}"
    CHORD_BAR[$c]="$TMP/chord_$c.wav"
  fi
  files+=("${CHORD_BAR[$c]}")
done
"${SOX[@]}" "${files[@]}" "$TMP/chords.wav"

# Beat: kick on 1 and 3, a light clap on 2 and 4, closed hat on the off-beats.
"${GEN[@]}" "$TMP/kick.wav" synth 0.14 sine 140:45 fade q 0.002 0.14 0.11
"${GEN[@]}" "$TMP/snare.wav" synth 0.09 noise gain -6 bandpass 2000 1q fade q 0.001 0.09 0.08
"${GEN[@]}" "$TMP/hat.wav" synth 0.04 noise gain -6 highpass 7000 fade q 0.001 0.04 0.035
parts=()
for e in 0 4; do at "$TMP/kick.wav" "$TMP/dk_$e.wav" $((e * EIGHTH)) "$BAR"; parts+=(0.9 "$TMP/dk_$e.wav"); done
for e in 2 6; do at "$TMP/snare.wav" "$TMP/ds_$e.wav" $((e * EIGHTH)) "$BAR"; parts+=(0.35 "$TMP/ds_$e.wav"); done
for e in 1 3 5 7; do at "$TMP/hat.wav" "$TMP/dh_$e.wav" $((e * EIGHTH)) "$BAR"; parts+=(0.25 "$TMP/dh_$e.wav"); done
mixw "$TMP/drumbar.wav" "${parts[@]}"
"${SOX[@]}" "$TMP/drumbar.wav" "$TMP/drums.wav" repeat $((BARS - 1))

TOTAL=$((BARS * BAR))
for t in melody bass chords drums; do
  got=$(soxi -s "$TMP/$t.wav")
  ((got == TOTAL)) || { echo "make_sounds: $t track is $got samples, not $TOTAL" >&2; exit 1; }
done
mixw "$TMP/tune.wav" 0.55 "$TMP/melody.wav" 0.5 "$TMP/bass.wav" 0.22 "$TMP/chords.wav" 0.4 "$TMP/drums.wav"
"${SOX[@]}" "$TMP/tune.wav" "$TMP/tune_n.wav" gain -n -3 fade t 0.003 "$TOTAL"s 0.003
enc "$TMP/tune_n.wav" "bg_sound.mp3" 128

echo "make_sounds: wrote $((${#praise[@]} + 9)) sounds into $OUT"
