# Sourced by run.sh and test.sh. Qt's automatic moc keeps a timestamp per
# target and, with Ninja, does not notice a header added after the last
# configure; dropping the timestamps makes it rescan (only changed files are
# run through moc again).
fresh_moc() {
    [ -d "$1" ] && find "$1" -path '*_autogen/timestamp' -delete
    return 0
}
