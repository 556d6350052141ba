# The checks of the test scripts: each says ok or FAILED with what it expected and got, and
# counts the failures in FAILURES for the script's end.
FAILURES=0

check() {  # check NAME EXPECTED ACTUAL
    if [ "$2" == "$3" ]; then
        echo "ok: $1"
    else
        echo "FAILED: $1: expected '$2', got '$3'"
        FAILURES=$((FAILURES + 1))
    fi
}
