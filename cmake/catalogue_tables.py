#!/usr/bin/env python3
"""Turns the core data files into compiled-in tables of calc/.

    python3 catalogue_tables.py DATA_DIR OUTPUT.cpp

Reads cores.csv, materials.csv, permeability.csv and flux-guideline.csv of
DATA_DIR (UTF-8, one header row, '.' as the decimal point) and writes a C++
source of constexpr tables for calc/catalogue.hpp. Every field is checked;
a file it cannot trust is refused with the file, the line and what is wrong,
the exit status is 1 and OUTPUT is left untouched. Only the standard library
is used, so every machine that builds the program can run it.
"""
import math
import os
import re
import sys

CORE_COLUMNS = ['name', 'aliases', 'maker', 'kind', 'material', 'material_revision', 'part_number', 'od_mm',
                'id_mm', 'height_mm', 'ae_mm2', 'le_mm', 've_mm3', 'al_nh', 'al_tolerance_pct', 'al_basis', 'stack',
                'geometry_basis', 'source', 'note']
MATERIAL_COLUMNS = ['material', 'revision', 'revision_date', 'kind', 'maker', 'mu_i', 'bsat_25c_gauss',
                    'bsat_100c_gauss', 'bsat_test_field_oe', 'curie_c', 'density_g_cm3', 'loss_a', 'loss_b', 'loss_c',
                    'loss_d', 'source', 'note']
PERMEABILITY_COLUMNS = ['material', 'revision', 'f_mhz', 'mu_real', 'mu_imag', 'source']
GUIDELINE_COLUMNS = ['frequency_MHz', 'B_max_G', 'source']

MAKERS = {'Fair-Rite': 'Maker::FairRite', 'Amidon': 'Maker::Amidon', 'Micrometals': 'Maker::Micrometals'}
KINDS = {'ferrite': 'MaterialKind::Ferrite', 'iron-powder': 'MaterialKind::IronPowder'}
AL_BASES = {'maker', 'stack-derived', 'none'}
NUMBER = re.compile(r'^-?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?$')


class DataError(Exception):
    pass


class Row:
    """One data row: its fields by column and where it stands."""

    def __init__(self, file, line, fields):
        self.file = file
        self.line = line
        self.fields = fields

    def where(self):
        return f'{self.file}:{self.line}'

    def fail(self, what):
        raise DataError(f'{self.where()}: {what}')

    def text(self, column, required=True):
        value = self.fields[column]
        if required and not value.strip():
            self.fail(f'{column} is empty')
        if value != value.strip():
            self.fail(f'{column} {value!r} has blanks at its ends')
        return value

    def number(self, column, required=True, positive=False):
        value = self.fields[column]
        if value == '':
            if required:
                self.fail(f'{column} is empty')
            return None
        if not NUMBER.match(value):
            self.fail(f'{column} {value!r} is not a number')
        number = float(value)
        if not math.isfinite(number):
            self.fail(f'{column} {value!r} is out of range')
        if positive and not number > 0:
            self.fail(f'{column} {value!r} must be above 0')
        return number

    def choice(self, column, allowed):
        value = self.fields[column]
        if value not in allowed:
            self.fail(f'{column} {value!r} is not one of {", ".join(sorted(allowed))}')
        return value


def read(folder, file, columns):
    path = os.path.join(folder, file)
    try:
        with open(path, 'rb') as f:
            raw = f.read()
    except OSError as e:
        raise DataError(f'{file}: cannot be read ({e.strerror})')
    try:
        text = raw.decode('utf-8')
    except UnicodeDecodeError as e:
        line = raw[:e.start].count(b'\n') + 1
        raise DataError(f'{file}:{line}: not UTF-8')
    if text.startswith('\ufeff'):
        text = text[1:]
    text = text.replace('\r\n', '\n')
    records = list(split_records(file, text))
    if not records:
        raise DataError(f'{file}: no header')
    header = records[0][1]
    if header != columns:
        raise DataError(f'{file}: header is {",".join(header)!r}, expected {",".join(columns)!r}')
    rows = []
    for line, fields in records[1:]:
        if len(fields) != len(columns):
            raise DataError(f'{file}:{line}: {len(fields)} fields, expected {len(columns)}')
        rows.append(Row(file, line, dict(zip(columns, fields))))
    if not rows:
        raise DataError(f'{file}: no rows')
    return rows


def split_records(file, text):
    """(line, fields) of each non-empty record: a quoted field may hold
    commas, line breaks and doubled quotes; a quote elsewhere is a fault."""
    line = 1
    at = 0
    while at < len(text):
        start = line
        fields = []
        while True:
            if text.startswith('"', at):
                value = []
                at += 1
                while True:
                    end = text.find('"', at)
                    if end < 0:
                        raise DataError(f'{file}:{start}: a quoted field is not closed')
                    value.append(text[at:end])
                    line += text.count('\n', at, end)
                    at = end + 1
                    if text.startswith('"', at):
                        value.append('"')
                        at += 1
                    else:
                        break
                field = ''.join(value)
                if at < len(text) and text[at] not in ',\n':
                    raise DataError(f'{file}:{line}: text after a quoted field')
            else:
                ends = [i for i in (text.find(',', at), text.find('\n', at)) if i >= 0]
                end = min(ends) if ends else len(text)
                field = text[at:end]
                if '"' in field:
                    raise DataError(f'{file}:{line}: a quote inside a field that is not quoted')
                at = end
            fields.append(field)
            if at < len(text) and text[at] == ',':
                at += 1
                continue
            at += 1  # the line break, or past the end
            line += 1
            break
        if fields != ['']:
            yield start, fields


def label_key(label):
    """What a look-up compares: case and blanks ignored, hyphens kept."""
    return ''.join(c for c in label.lower() if c not in ' \t')


# ---------------------------------------------------------------- C++ output

class Strings:
    """Each distinct text once, as a named constant."""

    def __init__(self):
        self.names = {}
        self.lines = []

    def __call__(self, text):
        if text not in self.names:
            name = f'kText{len(self.names)}'
            self.names[text] = name
            self.lines.append(f'constexpr std::string_view {name} = {cxx_string(text)};')
        return self.names[text]


def cxx_string(text):
    out = []
    for c in text:
        if c in '\\"':
            out.append('\\' + c)
        elif c == '\n':
            out.append('\\n')
        elif ord(c) < 0x20:
            out.append(f'\\x{ord(c):02x}')
        else:
            out.append(c)
    # UTF-8 bytes stay as they are: the source is read as UTF-8.
    return '"' + ''.join(out) + '"'


def cxx_number(value):
    text = repr(float(value))
    return text if any(c in text for c in '.en') else text + '.0'


def cxx_optional(value):
    return 'std::nullopt' if value is None else cxx_number(value)


def generate(folder):
    materials = read(folder, 'materials.csv', MATERIAL_COLUMNS)
    permeability = read(folder, 'permeability.csv', PERMEABILITY_COLUMNS)
    cores = read(folder, 'cores.csv', CORE_COLUMNS)
    guideline = read(folder, 'flux-guideline.csv', GUIDELINE_COLUMNS)
    strings = Strings()

    # ------------------------------------------------ permeability, one run of rows per material revision
    material_keys = {(row.fields['material'], row.fields['revision']) for row in materials}
    tables = {}   # (material, revision) -> (first, count)
    samples = []
    previous_key = None
    for row in permeability:
        key = (row.text('material'), row.text('revision'))
        if key not in material_keys:
            row.fail(f'{key[0]} {key[1]} is not in materials.csv')
        f = row.number('f_mhz', positive=True)
        mu_real = row.number('mu_real')
        mu_imag = row.number('mu_imag')
        if mu_imag < 0:
            row.fail(f"mu_imag {row.fields['mu_imag']!r} is below 0")
        source = row.text('source')
        if key != previous_key:
            if key in tables:
                row.fail(f'the rows of {key[0]} {key[1]} are not in one run')
            tables[key] = [len(samples), 0]
        elif not f > samples[-1][0]:
            row.fail(f"f_mhz {row.fields['f_mhz']!r} does not rise")
        tables[key][1] += 1
        samples.append((f, mu_real, mu_imag, source, row))
        previous_key = key

    # ------------------------------------------------ materials
    material_index = {}
    material_lines = []
    for row in materials:
        key = (row.text('material'), row.text('revision'))
        if key in material_index:
            row.fail(f'{key[0]} {key[1]} is listed twice')
        material_index[key] = len(material_lines)
        kind = row.choice('kind', KINDS)
        maker = row.choice('maker', MAKERS)
        mu = row.number('mu_i', positive=True)
        bsat25 = row.number('bsat_25c_gauss', required=False, positive=True)
        bsat100 = row.number('bsat_100c_gauss', required=False, positive=True)
        field = row.number('bsat_test_field_oe', required=False, positive=True)
        curie = row.number('curie_c', required=False)
        density = row.number('density_g_cm3', required=False, positive=True)
        loss = [row.number(c, required=False, positive=True) for c in ('loss_a', 'loss_b', 'loss_c', 'loss_d')]
        given = sum(c is not None for c in loss)
        if given not in (0, 4):
            row.fail('loss_a to loss_d must all be given or all be empty')
        if kind == 'iron-powder' and given == 0:
            row.fail('an iron powder needs loss_a to loss_d')
        if kind == 'ferrite' and given:
            row.fail('a ferrite takes its loss from its permeability, not from loss_a to loss_d')
        if kind == 'ferrite' and curie is None:
            row.fail('a ferrite needs curie_c')
        if bsat25 is None and bsat100 is None:
            row.fail('bsat_25c_gauss and bsat_100c_gauss are both empty')
        table = tables.get(key)
        if kind == 'iron-powder' and table:
            row.fail('an iron powder has no permeability rows (its loss gives its mu\'\')')
        first, count = table if table else (0, 0)
        loss_text = 'IronPowderLossCoefficients{' + ', '.join(cxx_number(c) for c in loss) + '}' if given else \
            'std::nullopt'
        material_lines.append(
            f'    {{{strings(key[0])}, {strings(key[1])}, {strings(row.text("revision_date"))}, {KINDS[kind]}, '
            f'{MAKERS[maker]}, {cxx_number(mu)},\n'
            f'     {cxx_optional(bsat25)}, {cxx_optional(bsat100)}, {cxx_optional(field)}, {cxx_optional(curie)}, '
            f'{cxx_optional(density)}, {loss_text},\n'
            f'     std::span<const PermeabilitySample>(kPermeability + {first}, std::size_t{{{count}}}),\n'
            f'     {strings(row.text("source"))}, {strings(row.text("note", required=False))}}},')
        row.kind = kind

    # ------------------------------------------------ cores
    aliases = []
    labels = {}   # key -> (label, core name, row)
    core_lines = []
    names = set()
    for index, row in enumerate(cores):
        name = row.text('name')
        if name in names:
            row.fail(f'name {name!r} is listed twice')
        names.add(name)
        maker = row.choice('maker', MAKERS)
        kind = row.choice('kind', KINDS)
        key = (row.text('material'), row.text('material_revision'))
        if key not in material_index:
            row.fail(f'material {key[0]} revision {key[1]} is not in materials.csv')
        if materials[material_index[key]].kind != kind:
            row.fail(f'kind {kind} but material {key[0]} {key[1]} is {materials[material_index[key]].kind}')
        od = row.number('od_mm', positive=True)
        inner = row.number('id_mm', positive=True)
        height = row.number('height_mm', positive=True)
        if not od > inner:
            row.fail(f'od_mm {row.fields["od_mm"]!r} is not above id_mm {row.fields["id_mm"]!r}')
        ae = row.number('ae_mm2', positive=True)
        le = row.number('le_mm', positive=True)
        ve = row.number('ve_mm3', positive=True)
        al = row.number('al_nh', required=False, positive=True)
        tolerance = row.number('al_tolerance_pct', required=False)
        if tolerance is not None and not 0 <= tolerance < 100:
            row.fail(f'al_tolerance_pct {row.fields["al_tolerance_pct"]!r} is not in 0 to 100')
        basis = row.choice('al_basis', AL_BASES)
        if (al is None) != (basis == 'none'):
            row.fail(f'al_basis {basis!r} does not fit al_nh {row.fields["al_nh"]!r}')
        stack = row.fields['stack']
        if stack not in ('1', '2', '3'):
            row.fail(f'stack {stack!r} is not 1, 2 or 3')
        core_aliases = [a.strip() for a in row.fields['aliases'].split(';') if a.strip()]
        for label in [name] + core_aliases:
            k = label_key(label)
            if k in labels and labels[k][1] != name:
                row.fail(f'{label!r} also names {labels[k][1]!r} ({labels[k][2].where()})')
            labels[k] = (label, name, row, index)
        alias_first = len(aliases)
        aliases.extend(core_aliases)
        core_lines.append(
            f'    {{{strings(name)}, std::span<const std::string_view>(kAliases + {alias_first}, std::size_t{{{len(core_aliases)}}}), '
            f'{MAKERS[maker]}, {KINDS[kind]},\n'
            f'     {strings(key[0])}, &kMaterials[{material_index[key]}], {strings(row.text("part_number"))},\n'
            f'     {cxx_number(od)}, {cxx_number(inner)}, {cxx_number(height)}, {cxx_number(ae)}, {cxx_number(le)}, '
            f'{cxx_number(ve)}, {cxx_optional(al)}, {cxx_optional(tolerance)}, {strings(basis)}, {stack},\n'
            f'     {strings(row.text("geometry_basis"))}, {strings(row.text("source"))}, '
            f'{strings(row.text("note", required=False))}}},')

    # ------------------------------------------------ flux guideline
    guide_lines = []
    last = None
    for row in guideline:
        f = row.number('frequency_MHz', positive=True)
        b = row.number('B_max_G', positive=True)
        if last is not None and not f > last:
            row.fail(f"frequency_MHz {row.fields['frequency_MHz']!r} does not rise")
        last = f
        guide_lines.append(f'    {{{cxx_number(f)}, {cxx_number(b)}, {strings(row.text("source"))}}},')

    sample_lines = [f'    {{{cxx_number(f)}, {cxx_number(re_)}, {cxx_number(im)}, {strings(source)}}},'
                    for f, re_, im, source, _ in samples]
    alias_lines = [f'    {strings(a)},' for a in aliases] or ['    {},']
    label_lines = [f'    {{{cxx_string(k)}, {labels[k][3]}}},' for k in sorted(labels, key=lambda k: k.encode())]

    return '\n'.join([
        '// Generated by cmake/catalogue_tables.py from data/cores/*.csv: edit those files, not this one.',
        '#include <cstddef>',
        '#include <optional>',
        '#include <span>',
        '#include <string_view>',
        '',
        '#include "calc/catalogue.hpp"',
        '',
        'namespace orben {',
        'namespace {',
        '',
        *strings.lines,
        '',
        f'constexpr PermeabilitySample kPermeability[] = {{',
        *sample_lines,
        '};',
        '',
        'constexpr MaterialRevision kMaterials[] = {',
        *material_lines,
        '};',
        '',
        'constexpr std::string_view kAliases[] = {',
        *alias_lines,
        '};',
        '',
        'constexpr ToroidCore kCores[] = {',
        *core_lines,
        '};',
        '',
        'constexpr FluxGuidePoint kGuideline[] = {',
        *guide_lines,
        '};',
        '',
        '// Every name and alias as a look-up compares it, in byte order.',
        'constexpr CoreLabel kLabels[] = {',
        *label_lines,
        '};',
        '',
        '}  // namespace',
        '',
        'std::span<const ToroidCore> ToroidCores() { return kCores; }',
        'std::span<const MaterialRevision> MaterialRevisions() { return kMaterials; }',
        'std::span<const PermeabilitySample> PermeabilitySamples() { return kPermeability; }',
        'std::span<const FluxGuidePoint> FluxGuidePoints() { return kGuideline; }',
        'std::span<const CoreLabel> CoreLabels() { return kLabels; }',
        '',
        '}  // namespace orben',
        '',
    ])


def main(argv):
    if len(argv) != 3:
        print('usage: catalogue_tables.py DATA_DIR OUTPUT.cpp', file=sys.stderr)
        return 2
    folder, output = argv[1], argv[2]
    try:
        code = generate(folder)
    except DataError as e:
        print(f'catalogue_tables: {e}', file=sys.stderr)
        return 1
    temporary = output + '.part'
    with open(temporary, 'w', encoding='utf-8', newline='\n') as f:
        f.write(code)
    os.replace(temporary, output)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
