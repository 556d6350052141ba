#!/usr/bin/perl
# Writes the fixtures of the preferences tests with Perl's own MacJapanese and its own
# big-endian packing, apart from the program's code: every text the program can write with
# its MacJapanese bytes, and four preferences files. Run from the top of the tree:
#   perl preferences/tests/make_fixtures.pl
use strict;
use warnings;
use utf8;
use Encode;

my $dir = 'preferences/tests/fixtures';

sub mac { return encode('MacJapanese', shift, sub { '?' }) }
sub int16s { return pack 's>*', @_ }
sub text { my $b = shift; return chr(length $b) . $b }

sub record {
    my (%r) = @_;
    my $texts = join '', map { text(ref $_ ? $$_ : mac($_)) } @{ $r{texts} };
    return int16s(@{ $r{position} }, @{ $r{background} }, @{ $r{text} }, @{ $r{line} })
        . $texts . int16s(@{ $r{timers} }, map({ @$_ } @{ $r{memory} }), $r{page})
        . ($r{after} // '');
}

sub write_file {
    my ($name, $bytes) = @_;
    open my $f, '>:raw', "$dir/$name" or die "$dir/$name: $!\n";
    print $f $bytes;
    close $f or die "$dir/$name: $!\n";
}

my @white = map { [255, 255, 255] } 1 .. 20;

write_file('fresh_start.pref', record(
    position => [240, 86],
    background => [255, 255, 255], text => [0, 0, 0], line => [0, 0, 0],
    texts => ['ホワイト', 'ブラック', 'ブラック', 'FFFFFF', '000000', '000000'],
    timers => [2, 0], memory => \@white, page => 0));

my @memory = @white;
@memory[0, 1, 7, 11] = ([250, 156, 184], [47, 79, 79], [0, 0, 0], [255, 20, 147]);
my $session = record(
    position => [-1180, 40],
    background => [47, 79, 79], text => [255, 20, 147], line => [250, 156, 184],
    texts => ['濃石板灰色', 'MemoryColor 12', '鴇色', '2F4F4F', 'FF1493', 'FA9CB8'],
    timers => [0, 2], memory => \@memory, page => 3);
write_file('saved_session.pref', $session);

# Cut inside the first name: "濃石" and the lead byte of the third kanji.
write_file('cut_off.pref', substr($session, 0, 28));

my @odd = @white;
@odd[0, 19] = ([999, -999, 0], [-1, 256, 128]);
write_file('hostile.pref', record(
    position => [-32768, 32767],
    background => [300, -5, 32767], text => [-32768, 256, 128], line => [0, 0, 0],
    texts => [\"\xF0A", \"\x85\xAB", \"\xFF\x7F", \"", \"\x81", 'ZZZZZZ'],
    timers => [7, -1], memory => \@odd, page => 9, after => 'JUNK'));

# Every text the program writes into the file: the names and codes of every catalog row, and
# the names the other ways of picking show. One line each: the bytes in hex, a tab, the text.
my @texts = ('ホワイト', 'ブラック', 'FFFFFF', '000000', 'WebColor', 'PikerSelectColor',
             (map { "MemoryColor $_" } 1 .. 20), 'MixedColor', 'RGBColor ', 'RGBColor', '??????');
open my $rows, '<:encoding(UTF-8)', 'catalogs/catalog_rows.h' or die "catalog_rows.h: $!\n";
while (<$rows>) {
    push @texts, $2, uc $1 if /^\s*\{(?:-?\d+, ){4}"[^"]*", "([^"]*)", "([^"]*)", "[^"]*"\}/;
}
my %seen;
open my $out, '>:encoding(UTF-8)', "$dir/mac_japanese_texts.txt" or die "$dir: $!\n";
for my $t (grep { !$seen{$_}++ } @texts) {
    my $bytes = encode('MacJapanese', $t, Encode::FB_CROAK | Encode::LEAVE_SRC);
    print $out unpack('H*', $bytes), "\t$t\n";
}
close $out or die "$dir/mac_japanese_texts.txt: $!\n";
