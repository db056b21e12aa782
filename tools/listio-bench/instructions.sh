#!/usr/bin/env bash
# Instructions of every import listio-bench makes, counted by callgrind on the import alone
# (--toggle-collect on importOnce; QT_HASH_SEED=0, so the counts repeat exactly), with the peak
# resident set of a run outside valgrind (VmHWM, reset just before the import) and what became of
# each file. The inputs are made once, by BENCH, and every build imports the same bytes.
# usage: tools/listio-bench/instructions.sh BENCH [BASE_BENCH]
#   BASE_BENCH: a listio-bench built by build-against.sh against the build compared with; it adds
#   its columns and the ratios. JOBS=N runs N callgrind runs at once (default 2);
#   KEEP=DIR keeps the callgrind files (callgrind.BUILD.CODEPLUG.FILE) for callgrind_annotate;
#   FILES="contacts channels" and CODEPLUGS="GBK" take a part.
set -euo pipefail
[ $# -ge 1 ] && [ $# -le 2 ] || { sed -n '2,10p' "$0" >&2; exit 64; }
bench=$(realpath "$1")
base=${2:+$(realpath "$2")}
jobs=${JOBS:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
keep=${KEEP:-$work}
mkdir -p "$keep"
"$bench" prepare "$work/in" >/dev/null
files=${FILES:-$("$bench" files)}
codeplugs=${CODEPLUGS:-GBK English}

# One run: callgrind's total (or "-"), the peak resident set in MB and the outcome.
measure() { # tag bench codeplug file
    local tag=$1 exe=$2 cp=$3 f=$4 out=$keep/callgrind.$1.$3.$4
    QT_HASH_SEED=0 valgrind --tool=callgrind --toggle-collect='*importOnce*' --callgrind-out-file="$out" \
        "$exe" once "$cp" "$f" "$work/in" >"$work/vg.$tag.$cp.$f" 2>&1 || true
    local ir
    ir=$(awk '/^(summary|totals):/ { print $2; exit }' "$out" 2>/dev/null || true)
    local line
    line=$(QT_HASH_SEED=0 "$exe" once "$cp" "$f" "$work/in" 2>/dev/null || true)
    local peak outcome
    peak=$(sed -nE 's/.*peak RSS ([0-9.]+) MB.*/\1/p' <<<"$line")
    outcome=$(sed -nE 's/^[^;]*; [^;]*; (.*)$/\1/p' <<<"$line")
    printf '%s\t%s\t%s\n' "${ir:--}" "${peak:--}" "${outcome:-no outcome: $line}" >"$work/r.$tag.$cp.$f"
}

running=0
for cp in $codeplugs; do
    for f in $files; do
        for tag in here ${base:+base}; do
            exe=$bench
            [ "$tag" = base ] && exe=$base
            measure "$tag" "$exe" "$cp" "$f" &
            running=$((running + 1))
            if [ "$running" -ge "$jobs" ]; then
                wait -n
                running=$((running - 1))
            fi
        done
    done
done
wait

mil() { awk -v n="$1" 'BEGIN { if (n == "-") print "-"; else printf "%.1f M", n / 1e6 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.3f", a / b }'; }
if [ -n "$base" ]; then
    echo "| codeplug | file | before | after | after / before | peak RSS before | after | outcome (after) |"
    echo "|---|---|---|---|---|---|---|---|"
else
    echo "| codeplug | file | instructions | peak RSS | outcome |"
    echo "|---|---|---|---|---|"
fi
declare -A irs
for cp in $codeplugs; do
    for f in $files; do
        IFS=$'\t' read -r ir peak outcome <"$work/r.here.$cp.$f"
        irs[here.$cp.$f]=$ir
        outcome=${outcome%%;*}
        if [ -n "$base" ]; then
            IFS=$'\t' read -r bir bpeak boutcome <"$work/r.base.$cp.$f"
            irs[base.$cp.$f]=$bir
            boutcome=${boutcome%%;*}
            [ "$boutcome" = "$outcome" ] || outcome="$outcome (before: $boutcome)"
            echo "| $cp | $f | $(mil "$bir") | $(mil "$ir") | $(ratio "$ir" "$bir") | $bpeak MB | $peak MB | $outcome |"
        else
            echo "| $cp | $f | $(mil "$ir") | $peak MB | $outcome |"
        fi
    done
done
# Files that read both ways over the same names in the code page.
echo
for cp in $codeplugs; do
    for pair in contacts-utf8:contacts download-utf8:download; do
        f=${pair%%:*} same=${pair##*:}
        [ -n "${irs[here.$cp.$f]:-}" ] && [ -n "${irs[here.$cp.$same]:-}" ] || continue
        line="$cp $f over $same: $(ratio "${irs[here.$cp.$f]}" "${irs[here.$cp.$same]}")"
        [ -n "$base" ] && line="$line (before: $(ratio "${irs[base.$cp.$f]}" "${irs[base.$cp.$same]}"))"
        echo "$line"
    done
done
