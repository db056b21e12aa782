#!/usr/bin/env bash
# Instructions of every import listio-bench makes, counted by callgrind on the import alone
# (--toggle-collect on importOnce; QT_HASH_SEED=0, so the counts repeat exactly), with the peak
# resident set of a run outside valgrind (VmHWM, reset just before the import) and what became of
# each file. The inputs are made once per edition, by BENCH, and every build imports the same bytes.
# Then each file in the English codeplug beside the GBK codeplug, and the ratios of paired files.
# usage: tools/listio-bench/instructions.sh BENCH [BASE_BENCH]
#   BASE_BENCH: a listio-bench built by build-against.sh against the build compared with; it adds
#   its columns and the ratios. JOBS=N runs N callgrind runs at once (default 2);
#   KEEP=DIR keeps the callgrind files (callgrind.BUILD.CODEPLUG.FILE) for callgrind_annotate;
#   FILES="contacts channels", CODEPLUGS="GBK" and EDITIONS="China" take a part (both editions
#   by default: LISTIO_BENCH_EDITION).
#   TSV=FILE also writes what was measured, a file a line: edition, codeplug, file, instructions,
#   peak MB, outcome (and FILE.inputs, the inputs' checksums). BASE_ONLY=1 measures BASE_BENCH
#   alone, in the inputs BENCH makes. BASE_TSV=FILE takes the columns of the build compared with
#   from such a FILE instead of a BASE_BENCH, and names the inputs that differ from its own.
set -euo pipefail
[ $# -ge 1 ] && [ $# -le 2 ] || { sed -n '2,17p' "$0" >&2; exit 64; }
bench=$(realpath "$1")
base=${2:+$(realpath "$2")}
tsv=${TSV:+$(realpath -m "$TSV")}
base_tsv=${BASE_TSV:+$(realpath "$BASE_TSV")}
if [ -n "${BASE_ONLY:-}" ] && { [ -z "$base" ] || [ -n "$base_tsv" ]; }; then
    echo "BASE_ONLY needs a BASE_BENCH and no BASE_TSV" >&2
    exit 64
fi
if [ -n "$base_tsv" ] && [ -n "$base" ]; then
    echo "BASE_TSV or BASE_BENCH, not both" >&2
    exit 64
fi
jobs=${JOBS:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
keep=${KEEP:-$work}
mkdir -p "$keep"
files=${FILES:-$("$bench" files)}
codeplugs=${CODEPLUGS:-GBK English}
editions=${EDITIONS:-China English}
for ed in $editions; do
    LISTIO_BENCH_EDITION=$ed "$bench" prepare "$work/in.$ed" >/dev/null
done
# Checksums of the inputs, edition by edition, so that counts taken apart are known to be of the
# same bytes.
sums() { (cd "$work" && find $(printf 'in.%s ' $editions) -type f | LC_ALL=C sort | xargs md5sum); }
if [ -n "$tsv" ]; then
    sums >"$tsv.inputs"
fi
if [ -n "$base_tsv" ] && [ -f "$base_tsv.inputs" ]; then
    differ=$(sums | awk 'NR == FNR { sum[$2] = $1; next } ($2 in sum) && sum[$2] != $1 { print $2 }' "$base_tsv.inputs" -)
    [ -z "$differ" ] || echo "Inputs that differ from those $base_tsv was measured on: "$differ >&2
fi
# BASE_ONLY: the inputs BENCH made, measured by BASE_BENCH alone.
if [ -n "${BASE_ONLY:-}" ]; then
    bench=$base
    base=
fi

# One run: callgrind's total (or "-"), the peak resident set in MB and the outcome.
measure() { # tag bench edition codeplug file
    local tag=$1 exe=$2 ed=$3 cp=$4 f=$5 out=$keep/callgrind.$1.$3.$4.$5
    export LISTIO_BENCH_EDITION=$ed
    QT_HASH_SEED=0 valgrind --tool=callgrind --toggle-collect='*importOnce*' --callgrind-out-file="$out" \
        "$exe" once "$cp" "$f" "$work/in.$ed" >"$work/vg.$tag.$ed.$cp.$f" 2>&1 || true
    local ir
    ir=$(awk '/^(summary|totals):/ { print $2; exit }' "$out" 2>/dev/null || true)
    local line
    line=$(QT_HASH_SEED=0 "$exe" once "$cp" "$f" "$work/in.$ed" 2>/dev/null || true)
    local peak outcome
    peak=$(sed -nE 's/.*peak RSS ([0-9.]+) MB.*/\1/p' <<<"$line")
    outcome=$(sed -nE 's/^[^;]*; [^;]*; (.*)$/\1/p' <<<"$line")
    printf '%s\t%s\t%s\n' "${ir:--}" "${peak:--}" "${outcome:-no outcome: $line}" >"$work/r.$tag.$ed.$cp.$f"
}

running=0
for ed in $editions; do
    for cp in $codeplugs; do
        for f in $files; do
            for tag in here ${base:+base}; do
                exe=$bench
                [ "$tag" = base ] && exe=$base
                measure "$tag" "$exe" "$ed" "$cp" "$f" &
                running=$((running + 1))
                if [ "$running" -ge "$jobs" ]; then
                    wait -n
                    running=$((running - 1))
                fi
            done
        done
    done
done
wait

mil() { awk -v n="$1" 'BEGIN { if (n == "-") print "-"; else printf "%.1f M", n / 1e6 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.3f", a / b }'; }
# The build compared with: measured here, or as a TSV file gave it.
declare -A saved
if [ -n "$base_tsv" ]; then
    while IFS=$'\t' read -r ed cp f ir peak outcome; do
        saved[$ed.$cp.$f]="$ir"$'\t'"$peak"$'\t'"$outcome"
    done <"$base_tsv"
fi
compared=${base:-$base_tsv}
base_row() { # edition codeplug file
    if [ -n "$base" ]; then
        cat "$work/r.base.$1.$2.$3"
    elif [ -n "${saved[$1.$2.$3]:-}" ]; then
        printf '%s\n' "${saved[$1.$2.$3]}"
    else
        printf -- '-\t-\tnot in %s\n' "$base_tsv"
    fi
}
[ -z "$tsv" ] || : >"$tsv"
if [ -n "$compared" ]; then
    echo "| edition | codeplug | file | before | after | after / before | peak RSS before | after | outcome (after) |"
    echo "|---|---|---|---|---|---|---|---|---|"
else
    echo "| edition | codeplug | file | instructions | peak RSS | outcome |"
    echo "|---|---|---|---|---|---|"
fi
declare -A irs
for ed in $editions; do
    for cp in $codeplugs; do
        for f in $files; do
            IFS=$'\t' read -r ir peak outcome <"$work/r.here.$ed.$cp.$f"
            [ -z "$tsv" ] || printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$ed" "$cp" "$f" "$ir" "$peak" "$outcome" >>"$tsv"
            irs[here.$ed.$cp.$f]=$ir
            outcome=${outcome%%;*}
            if [ -n "$compared" ]; then
                IFS=$'\t' read -r bir bpeak boutcome < <(base_row "$ed" "$cp" "$f")
                irs[base.$ed.$cp.$f]=$bir
                boutcome=${boutcome%%;*}
                [ "$boutcome" = "$outcome" ] || outcome="$outcome (before: $boutcome)"
                echo "| $ed | $cp | $f | $(mil "$bir") | $(mil "$ir") | $(ratio "$ir" "$bir") | $bpeak MB | $peak MB | $outcome |"
            else
                echo "| $ed | $cp | $f | $(mil "$ir") | $peak MB | $outcome |"
            fi
        done
    done
done
# The English codeplug's imports beside the GBK codeplug's, file by file.
if [[ " $codeplugs " == *" GBK "* && " $codeplugs " == *" English "* ]]; then
    for ed in $editions; do
        echo
        if [ -n "$compared" ]; then
            echo "| edition | file | GBK before | English before | English / GBK before | GBK after | English after | English / GBK after |"
            echo "|---|---|---|---|---|---|---|---|"
        else
            echo "| edition | file | GBK | English | English / GBK |"
            echo "|---|---|---|---|---|"
        fi
        for f in $files; do
            g=${irs[here.$ed.GBK.$f]:--} e=${irs[here.$ed.English.$f]:--}
            if [ -n "$compared" ]; then
                bg=${irs[base.$ed.GBK.$f]:--} be=${irs[base.$ed.English.$f]:--}
                echo "| $ed | $f | $(mil "$bg") | $(mil "$be") | $(ratio "$be" "$bg") | $(mil "$g") | $(mil "$e") | $(ratio "$e" "$g") |"
            else
                echo "| $ed | $f | $(mil "$g") | $(mil "$e") | $(ratio "$e" "$g") |"
            fi
        done
    done
fi
# Files that read both ways over the same names in the code page; the asked download over its
# twin; renamed or renumbered files over the same names unchanged; refused files over their twins
# imported; the files of rows cut alike over those of half as many.
echo
for ed in $editions; do
    for cp in $codeplugs; do
        for pair in contacts-utf8:contacts-latin channels-utf8:channels-latin download-utf8:download \
            contacts-jose-utf8:contacts-jose channels-jose-utf8:channels-jose download-jose-utf8:download-jose \
            download-asked:download-asked-twin channels-renamed:channels contacts-renamed:contacts-latin \
            one-name-renumbered:one-name contacts-refused:contacts-refused-twin \
            download-refused:download-refused-twin cut-alike-2000:cut-alike-1000 cut-alike-4000:cut-alike-2000 \
            cut-alike-8000:cut-alike-4000; do
            f=${pair%%:*} same=${pair##*:}
            [ -n "${irs[here.$ed.$cp.$f]:-}" ] && [ -n "${irs[here.$ed.$cp.$same]:-}" ] || continue
            line="$ed edition, $cp $f over $same: $(ratio "${irs[here.$ed.$cp.$f]}" "${irs[here.$ed.$cp.$same]}")"
            [ -n "$compared" ] && line="$line (before: $(ratio "${irs[base.$ed.$cp.$f]}" "${irs[base.$ed.$cp.$same]}"))"
            echo "$line"
        done
    done
done
