#!/bin/sh
# Runs tools/install-deps with a PATH of the system's own tools but for stand-ins: a dpkg-query
# that reports the packages named in MISSING as not installed, an id that gives the user's
# number, an apt-get and (when asked for) a sudo that only write down how they were called.
# There is no other sudo in that PATH, and nothing is installed.
# Usage: installdeps.sh PATH-OF-INSTALL-DEPS
set -u
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $case_name: $*"
    echo "--- output:"
    cat "$work/out"
    echo "--- calls:"
    cat "$work/calls"
    failures=$((failures + 1))
}

# make_bin FOLDER WITH-SUDO: every program of /usr/bin and /bin but those replaced here, and
# the stand-ins, each writing its call to $CALLS.
make_bin() {
    bin=$1
    rm -rf "$bin"
    mkdir -p "$bin"
    for folder in /usr/bin /bin; do
        for program in "$folder"/*; do
            name=${program##*/}
            case $name in sudo|dpkg-query|id|apt-get) continue ;; esac
            [ -e "$bin/$name" ] || ln -s "$program" "$bin/$name"
        done
    done
    cat >"$bin/dpkg-query" <<'EOF'
#!/bin/sh
for last; do :; done
for p in $MISSING; do
    if [ "$p" = "$last" ]; then
        echo "dpkg-query: no packages found matching $last" >&2
        exit 1
    fi
done
printf 'install ok installed'
EOF
    cat >"$bin/id" <<'EOF'
#!/bin/sh
[ "$1" = "-u" ] && echo "$FAKE_UID"
EOF
    cat >"$bin/apt-get" <<'EOF'
#!/bin/sh
echo "apt-get $*" >>"$CALLS"
exit "${APT_STATUS:-0}"
EOF
    if [ "$2" = yes ]; then
        cat >"$bin/sudo" <<'EOF'
#!/bin/sh
echo "sudo $*" >>"$CALLS"
exec "$@"
EOF
    fi
    chmod +x "$bin/dpkg-query" "$bin/id" "$bin/apt-get"
    [ "$2" = yes ] && chmod +x "$bin/sudo"
    return 0
}

# run_case NAME UID WITH-SUDO MISSING EXPECTED-STATUS [APT-STATUS]
run_case() {
    case_name=$1
    make_bin "$work/bin" "$3"
    : >"$work/calls"
    MISSING=$4 FAKE_UID=$2 CALLS="$work/calls" APT_STATUS=${6:-0} PATH="$work/bin" \
        timeout 60 /bin/sh "$script" >"$work/out" 2>&1 </dev/null
    status=$?
    expected=$5
    if [ "$expected" = 0 ] && [ "$status" -ne 0 ]; then
        fail "ended with $status, expected success"
    elif [ "$expected" != 0 ] && [ "$status" -eq 0 ]; then
        fail "ended with success, expected a failure"
    fi
}

# expect_calls TEXT...: the stand-ins were called exactly so, one line each.
expect_calls() {
    printf '%s\n' "$@" | sed '/^$/d' >"$work/expected"
    if ! cmp -s "$work/expected" "$work/calls"; then
        fail "calls differ from: $(cat "$work/expected")"
    fi
}

expect_output() {
    grep -qF -- "$1" "$work/out" || fail "output lacks: $1"
}

# Everything installed: nothing is asked, nothing is said.
run_case "nothing missing" 1000 no "" 0
expect_calls ""
[ -s "$work/out" ] && fail "said something with nothing to do"

# A user without sudo: the missing packages by name and the one command to run as root.
run_case "user without sudo" 1000 no "lintian dpkg-dev" 1
expect_calls ""
expect_output "lintian"
expect_output "dpkg-dev"
commands=$(grep -c '^ *apt-get install' "$work/out")
[ "$commands" = 1 ] || fail "$commands apt-get install lines instead of one"
grep -qx ' *apt-get install --no-install-recommends dpkg-dev lintian' "$work/out" ||
    fail "no line with the command to run as root"
grep -q "sudo: not found" "$work/out" && fail "tried to run sudo"

# A user with sudo: it installs through sudo, after naming what it installs.
run_case "user with sudo" 1000 yes "lintian" 0
expect_calls "sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq" "apt-get update -qq" \
             "sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends lintian" \
             "apt-get install -y -qq --no-install-recommends lintian"
expect_output "lintian"

# Root: no sudo, even where it exists.
run_case "root" 0 yes "lintian file" 0
expect_calls "apt-get update -qq" "apt-get install -y -qq --no-install-recommends file lintian"
expect_output "lintian"

# A failed installation is a failure.
run_case "apt-get fails" 0 no "file" 1 100
expect_calls "apt-get update -qq"

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "install-deps: all cases passed"
