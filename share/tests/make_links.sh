#!/bin/sh
# Folder links for the deletion tests of share_system_tests, made in its working folder before it
# runs: Wine shows a Unix symbolic link as a folder link (a reparse point) but cannot make one.
set -e
rm -rf links
for n in 1 2 3 4; do
    mkdir -p links/target$n/inner
    echo keep > links/target$n/keep.txt
    echo deep > links/target$n/inner/deep.txt
done
for n in 1 2; do
    mkdir -p links/tree$n/sub
    echo a > links/tree$n/a.txt
    echo b > links/tree$n/sub/b.txt
    ln -s ../target$n links/tree$n/link
done
ln -s target3 links/toplink1
ln -s target4 links/toplink2
